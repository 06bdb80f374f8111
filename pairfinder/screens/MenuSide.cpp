// The menu's side panel: the players with their badges, the instructions with
// example cards, or the further options.
#include <string>

#include "pairfinder/core/CardSets.h"
#include "pairfinder/screens/Album.h"
#include "pairfinder/screens/MenuScene.h"
#include "pairfinder/screens/PlayerBadge.h"
#include "ui/Theme.h"

namespace pairfinder {

namespace {

// With a gap of 12 between them, the two tabs leave 20 pixels free on either side of the panel,
// which runs from 952 to 1568.
constexpr Rectangle MainTab{972, 354, 282, 58};
constexpr Rectangle MoreTab{1266, 354, 282, 58};
constexpr float ContentTop = 430;

// Any mode but CallItOut gets the clicking instructions. DrawSide shows the player list for
// TakingTurns, so in practice these are the lines for Alone.
std::vector<std::string> HelpLines(PlayMode mode) {
  if (mode == PlayMode::CallItOut)
    return {"People call out a card, such as B3.", "The host clicks it, or types B and then 3.",
            "The whole room plays together."};
  return {"Click a card to turn it over.", "Find all the cards in a set.",
          "If they do not match, look as long as you like."};
}

}  // namespace

// Switching tabs goes through Change, so a name being typed is finished before its row disappears.
// ShowMore is read again below the tabs, so the new tab's content already appears in the frame of
// the click.
void MenuScene::DrawSide(Gui& gui) {
  gui.Card({952, 338, 616, 642}, 18);
  const bool turns = Table.Setup.Mode == PlayMode::TakingTurns;
  gui.Name([&] { return std::string(turns ? "Players" : "How to play") + (ShowMore ? " tab" : " tab, chosen"); });
  if (gui.Button(MainTab, turns ? "Players" : "How to play", !ShowMore, true)) Change([this] { ShowMore = false; });
  gui.Name([&] { return std::string(ShowMore ? "More options tab, chosen" : "More options tab"); });
  if (gui.Button(MoreTab, "More options", ShowMore, true)) Change([this] { ShowMore = true; });
  if (ShowMore)
    DrawMore(gui);
  else if (Table.Setup.Mode == PlayMode::TakingTurns)
    DrawPlayers(gui);
  else
    DrawHelp(gui);
}

// The first question returns where the second begins, so the questions stack by the line height of
// the font instead of by fixed positions.
void MenuScene::DrawMore(Gui& gui) {
  MemorySetup& setup = Table.Setup;
  float y = DrawQuestion(gui, ContentTop, "Look at the cards first", setup.LookFirst,
                         [&setup](bool value) { setup.LookFirst = value; });
  DrawQuestion(gui, y, "Surprises under some cards", setup.SurpriseCards,
               [&setup](bool value) { setup.SurpriseCards = value; });
}

// Yes and No are (568 - 12) / 2 = 278 wide, at x 976 and 1266, and end at 1544 like the player
// rows. The result is the y for a following question, 16 pixels below the buttons.
float MenuScene::DrawQuestion(Gui& gui, float y, std::string_view question, bool value,
                              const std::function<void(bool)>& set) {
  gui.Text(gui.Assets().Bold, question, {976, y}, gui.FitSize(gui.Assets().Bold, question, 26, 568), Theme::Ink);
  const float top = y + gui.LineHeight(26) - 2;
  const float width = (568 - 12) / 2.0f;
  for (bool answer : {true, false}) {
    const Rectangle area{answer ? 976 : 976 + width + 12, top, width, 54};
    gui.Name([&] { return std::string(question) + ", " + YesNo(answer) + (answer == value ? ", chosen" : ""); });
    if (gui.Button(area, YesNo(answer), answer == value, true)) Change([&] { set(answer); });
  }
  return top + 54 + 16;
}

void MenuScene::DrawPlayers(Gui& gui) {
  // A reference and not a copy, so that the rows and the "Add a player" button follow a change
  // made by a click earlier in this frame.
  const std::vector<MemoryPlayer>& players = Table.Setup.Players;
  // The size is read anew each time round: an "X" may remove a row mid-loop.
  for (std::size_t i = 0; i < players.size(); ++i) DrawPlayer(gui, i, PlayerRow(static_cast<int>(i)));
  // The button takes the first free row and is left out once there are as many players as looks.
  if (players.size() < MemorySetup::Looks().size() &&
      gui.Button(PlayerRow(static_cast<int>(players.size())), "Add a player", false, true))
    Change([this] { Table.Setup.AddPlayer(); });
  gui.Paragraph(gui.Worded("Click a badge to change it, or a name to type your own."), 980, 892, 568, 24,
                Theme::InkSoft, false);
}

// A row of 568 by 66 holds the badge in 66 pixels, the name box from 1052 to 1468 and the "X" from
// 1478 to 1544. The box keeps this width even when there is no "X".
void MenuScene::DrawPlayer(Gui& gui, std::size_t player, Rectangle area) {
  MemorySetup& setup = Table.Setup;
  const float h = area.height;
  const Rectangle badge{area.x, area.y, h, h};
  PlayerBadge::Draw(setup.Players[player].Look, {area.x + h / 2, area.y + h / 2}, h / 2 - 2);
  gui.Name([&] { return setup.Players[player].Name + "'s badge, change it"; });
  if (gui.Clickable(badge, true, true)) Change([&setup, player] { setup.ChangeLook(player); });
  const Rectangle box{area.x + h + 10, area.y, area.width - 2 * h - 20, h};
  gui.Name([&] { return "Name, " + setup.Players[player].Name; });
  if (gui.TextBox(box, setup.Players[player].Name, Typing == player)) {
    // The order matters: Change finishes the name typed before and clears Typing, so the new
    // player can be set only afterwards.
    Change({});
    Typing = player;
  }
  // Two players always stay. The removal is the last step of the row because the index may no
  // longer be valid after it, as when the last player goes.
  if (setup.Players.size() > 2) {
    gui.Name([&] { return "Remove " + setup.Players[player].Name; });
    if (gui.Button({box.x + box.width + 10, area.y + 2, h, h - 8}, "X", false, true))
      Change([&setup, player] { setup.RemovePlayer(player); });
  }
}

// The lines flow down from ContentTop, each paragraph wrapped to 560 pixels and followed by 12
// more. The example cards have their own fixed place from ExampleCard and do not move with the
// text.
void MenuScene::DrawHelp(Gui& gui) {
  const float line = gui.LineHeight(26);
  float y = ContentTop;
  for (const std::string& paragraph : HelpLines(Table.Setup.Mode)) {
    for (const std::string& wrapped : gui.Wrap(gui.Worded(paragraph), 26, 560, false)) {
      gui.Text(gui.Assets().Regular, wrapped, {980, y}, 26 * gui.Scale(), Theme::Ink);
      y += line;
    }
    y += 12;
  }
  const std::vector<CardFront> example = CardSets::ExampleOf(Table.Setup.Pack);
  // For SamePicture one front is shown three times, and without a footer. Otherwise the example's
  // cards appear with the name of their set. Both ways read example[0], so the example must hold
  // at least one card.
  if (Table.Setup.Kind == SetKind::SamePicture)
    DrawExample(gui, {example[0], example[0], example[0]}, std::nullopt);
  else
    DrawExample(gui, example, example[0].Set.Name);
}

// Cards are at most 168 wide and the row is centred. Three cards would have (616 - 72) / 3 =
// 181.3, so they are cut to 168 and start at 992; four are 136 wide and start at 964. The 72 held
// back covers the gaps of 16 for up to five cards, which need 64.
Rectangle MenuScene::ExampleCard(std::size_t index, std::size_t count) {
  constexpr Rectangle area{952, 764, 616, 190};
  const float n = static_cast<float>(count);
  const float width = std::min(168.0f, (area.width - 72) / n);
  const float height = std::min(190.0f, area.height);
  const float left = area.x + (area.width - n * width - (n - 1) * 16) / 2;
  const float top = area.y + (area.height - height) / 2;
  return {left + static_cast<float>(index) * (width + 16), top, width, height};
}

void MenuScene::DrawExample(Gui& gui, const std::vector<CardFront>& fronts, std::optional<std::string_view> footer) {
  for (std::size_t i = 0; i < fronts.size(); ++i) {
    const Rectangle card = ExampleCard(i, fronts.size());
    // The lean grows by 3 a card, from -3 over 0 to 3 for three cards. The front is drawn into the
    // rectangle that Tilted hands over, not into card.
    gui.Tilted(card, 3 * (static_cast<float>(i) - 1),
               [&](Rectangle local) { Album::DrawFront(gui, local, fronts[i], Table.Setup.Face, footer, false); });
  }
}

}  // namespace pairfinder
