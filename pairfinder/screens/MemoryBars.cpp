// The play screen's top bar (players or score), bottom bar and floating texts.
#include <algorithm>
#include <string>

#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/PlayerBadge.h"
#include "ui/Theme.h"

namespace pairfinder {

namespace {

// Seconds a floating text lasts; its rise and fade are spread over the same time.
constexpr float FloatSeconds = 2.6f;

}  // namespace

// Without players the bar holds a single score card, otherwise one card for each player in an
// equal share of the same width.
void MemoryScene::DrawTop(Gui& gui) {
  const MemoryRound& round = *Round;
  const int players = static_cast<int>(round.Players.size());
  if (players > 0) {
    // Takes the 12-pixel gaps off before dividing: four players get (1316 - 36) / 4 = 320 each,
    // and the last card ends at 1348, short of BackArea at 1368.
    const float width = (1316 - 12 * static_cast<float>(players - 1)) / static_cast<float>(players);
    for (int i = 0; i < players; ++i) DrawPlayer(gui, i, {32 + static_cast<float>(i) * (width + 12), 16, width, 88});
    return;
  }
  const Rectangle card{32, 16, 1316, 88};
  gui.Card(card, 18);
  const std::string text = std::to_string(round.SetsFound()) + " of " + std::to_string(round.SetCount()) +
                           " sets found.   Tries: " + std::to_string(round.Tries);
  const float size = gui.FitSize(gui.Assets().Bold, text, 32, 1292);
  const Vector2 measured = gui.Measure(gui.Assets().Bold, text, size);
  gui.Text(gui.Assets().Bold, text, {card.x + (card.width - measured.x) / 2, card.y + (card.height - measured.y) / 2},
           size, Theme::Ink);
}

void MemoryScene::DrawPlayer(Gui& gui, int player, Rectangle area) {
  const MemoryPlayer& who = Round->Players[static_cast<std::size_t>(player)];
  gui.Card(area, 18);
  // The gold covers the plain card, so it must be drawn before the badge and the texts. Once the
  // game is finished nobody is marked.
  if (player == Round->Turn && !Finished) {
    Gui::RoundedRect(area, 18, Theme::Gold);
    Gui::RoundedOutline(area, 18, 5, PlayerBadge::ColourOf(who.Look));
  }
  PlayerBadge::Draw(who.Look, {area.x + 42, area.y + area.height / 2}, 26);
  // Leaves out the 80 pixels before the text and 12 at the right edge.
  const float room = area.width - 92;
  // Six names share the bar: none goes below the Normal text size; a long one is cut short.
  const float size = std::max(gui.FitSize(gui.Assets().Bold, who.Name, 26, room), 26.0f);
  gui.Text(gui.Assets().Bold, gui.Shortened(gui.Assets().Bold, who.Name, size, room), {area.x + 80, area.y + 8}, size,
           Theme::Ink);
  const std::string sets = Count(Round->SetsWonBy(player), "set", "sets");
  gui.Text(gui.Assets().Regular, sets, {area.x + 80, area.y + 46}, gui.FitSize(gui.Assets().Regular, sets, 24, room),
           Theme::Ink);
}

void MemoryScene::DrawBottom(Gui& gui) {
  const MemoryRound& round = *Round;
  const bool carryOn = round.IsWaiting() && !Finished;
  // Both widths stop 20 pixels before the next button: 32 + 772 = 804 beside CarryOnArea, 32 +
  // 1104 = 1136 beside PeekArea.
  const Rectangle card{32, 872, carryOn ? 772.0f : 1104.0f, 112};
  gui.Card(card, 18);
  const float width = card.width - 48;
  const std::string message = gui.Worded(Message);
  const float height = gui.ParagraphHeight(message, 26, width);
  gui.Paragraph(message, 56, card.y + (card.height - height) / 2, width, 26, Theme::Ink, false);
  gui.SayLine(Message);

  // Cards shown for looking take no choice: the round's first move is "I'm ready".
  if (carryOn) gui.FirstMove(CarryOnArea);
  if (carryOn && gui.Button(CarryOnArea, round.IsLooking ? "I'm ready" : "Flip them back", true, true))
    KeepPlaying(gui);
  // "Back" (drawn at the top) comes in the ring between the board and the
  // buttons that spend a peek or end the game.
  if (gui.Button(BackArea, "Back", false, true)) Back();
  // Read after the buttons above have acted, so a press that ends the waiting counts at once.
  // After Back this scene is still alive, because MemoryTable::Frame holds it until the frame
  // returns.
  const bool canPeek = !Finished && !round.IsWaiting() && round.PeeksLeft > 0;
  gui.Name([&] { return "Peek, " + std::to_string(round.PeeksLeft) + " left"; });
  if (gui.Button(PeekArea, "Peek (" + std::to_string(round.PeeksLeft) + ")", false, canPeek)) PeekAtCards(gui);
  if (gui.Button(EndArea, "End game", false, !Finished)) ConfirmEnd(gui);
}

// Starts a text over the card. A raised one begins 70 pixels higher, so that a surprise does not
// cover the gains of the same flip.
void MemoryScene::Float(Gui& gui, std::string text, int index, bool raised) {
  const Rectangle card = CardRect(index);
  const Vector2 centre{card.x + card.width / 2, card.y + card.height / 2 - (raised ? 70.0f : 0.0f)};
  // Must come before the text is moved into the list, after which its content can't be relied on.
  gui.Say(text);
  Floats.push_back({std::move(text), gui.Time(), centre});
}

void MemoryScene::DrawFloating(Gui& gui) {
  std::erase_if(Floats, [&](const FloatingText& f) { return gui.Time() - f.Made > FloatSeconds; });
  const float size = 32 * gui.Scale();
  for (const FloatingText& f : Floats) {
    // Still, the text stays where it appeared until it goes.
    const float t =
        gui.Moving(f.Made + FloatSeconds) ? std::clamp((gui.Time() - f.Made) / FloatSeconds, 0.0f, 1.0f) : 0.0f;
    // The fade starts slowly: halfway, at 1.3 seconds, t is 0.5, the opacity is still 0.75 and the
    // text has risen 30 of its 60 pixels. While t is held at 0 the text stays opaque.
    const float opacity = 1 - t * t;
    const Vector2 measured = gui.Measure(gui.Assets().Bold, f.Text, size);
    const Vector2 at{f.Centre.x - measured.x / 2, f.Centre.y - measured.y / 2 - 60 * t};
    const Rectangle pill{at.x - 20, at.y - 8, measured.x + 40, measured.y + 16};
    DrawRectangleRounded(pill, 1, 12, ColorAlpha(Theme::Gold, opacity));
    gui.Text(gui.Assets().Bold, f.Text, at, size, ColorAlpha(Theme::Ink, opacity));
  }
}

}  // namespace pairfinder
