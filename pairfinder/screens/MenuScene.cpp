// The menu's frame, its one way of changing the setup, the header and the modes.
#include "pairfinder/screens/MenuScene.h"

#include <string>

#include "pairfinder/core/CardSets.h"
#include "pairfinder/screens/Album.h"
#include "ui/Theme.h"
#include "village/Resource.h"

namespace pairfinder {

namespace {

struct ModeText {
  const char* Title;
  std::string Description;
};

// The upper number of players comes from the count of looks, the same limit at which the side
// panel stops offering "Add a player". Alone leaves the switch and shares the final return with
// any value outside the enumerators.
ModeText TextOf(PlayMode mode) {
  switch (mode) {
    case PlayMode::TakingTurns:
      return {"Taking turns", "2 to " + std::to_string(MemorySetup::Looks().size()) + " players share one computer."};
    case PlayMode::CallItOut: return {"Call it out", "Everyone calls out cards. One person turns them over."};
    case PlayMode::Alone: break;
  }
  return {"On my own", "Play at your own pace."};
}

// For "  Ann " the first kept position is 2 and the last is 5 - 1 = 4, so 3 characters are copied.
// Text of nothing but spaces returns early as an empty string, which Change then replaces by a
// default name.
std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

MenuScene::MenuScene(MemoryTable& table) : Table(table) {}

// Typed keys are handled before anything is drawn, so the panel shows the name as it now stands.
// Whether a name was being typed is noted before that, because TypeName may clear Typing within
// the same frame. The buttons react while they are drawn.
void MenuScene::Frame(Gui& gui) {
  const bool typedAtStart = Typing.has_value();
  if (Typing) TypeName(gui);
  // Runs on the first frame only, ahead of the drawing. It passes the size of an example card and
  // whether a footer belongs to it, matching DrawHelp, which gives a footer to each kind except
  // SamePicture.
  if (!Preloaded) {
    const std::vector<CardFront> example = CardSets::ExampleOf(Table.Setup.Pack);
    Album::Preload(gui, example, Table.Setup.Face, ExampleCard(0, example.size()),
                   Table.Setup.Kind != SetKind::SamePicture);
    Preloaded = true;
  }
  Album::DrawTable(gui);
  DrawHeader(gui);
  for (PlayMode mode : AllMembers<PlayMode>()) DrawMode(gui, mode);
  DrawOptions(gui);
  DrawSide(gui);
  // The Escape that ends typing a name must not also leave the menu.
  if (!typedAtStart && !Typing && !gui.Dialog() && gui.EscapePressed()) Table.Host.Leave();
}

// The name is finished before the action because the action may add or remove players, after which
// the index in Typing could mean someone else. Name "  " at index 1 becomes "Player 2". The
// category is fitted after the action and before saving, so the stored choices are the fitted
// ones. An empty action is allowed and just finishes the name and saves.
void MenuScene::Change(const std::function<void()>& action) {
  std::vector<MemoryPlayer>& players = Table.Setup.Players;
  if (Typing && *Typing < players.size()) {
    std::string& name = players[*Typing].Name;
    name = Trimmed(name);
    if (name.empty()) name = "Player " + std::to_string(*Typing + 1);
  }
  Typing.reset();
  if (action) action();
  Table.Setup.FitCategory();
  Table.SaveChoices();
}

// Also with a round in progress the call goes through Change, so a half-typed name is finished
// before the dialog opens. The action itself then waits in the dialog's second button, and "Go
// back" leaves the round as it is.
void MenuScene::StartNew(Gui& gui, const std::function<void()>& action) {
  Change([&] {
    if (!Table.Round) {
      action();
      return;
    }
    gui.ShowDialog("Start a new game?", "Your unfinished game will end. You keep everything you gathered.",
                   {{"Go back", {}, true}, {.Label = "Start a new game", .OnClick = action, .Irreversible = true}});
  });
}

std::string MenuScene::YesNo(bool flag) { return flag ? "Yes" : "No"; }

// Three cards of 498.667 with gaps of 20 fill the 1536 pixels of the header card: card 2 starts at
// 1069.334 and ends at about 1568.
Rectangle MenuScene::ModeArea(int mode) { return {32 + 518.667f * static_cast<float>(mode), 140, 498.667f, 178}; }

// Rows are 66 high with 8 between them. A sixth row starts at 804 and ends at 870, just above the
// hint that DrawPlayers puts at 892.
Rectangle MenuScene::PlayerRow(int player) { return {976, 434 + 74 * static_cast<float>(player), 568, 66}; }

// Needs Typing to hold a value, which Frame checks. An index past the last player just ends the
// typing, without touching a name.
void MenuScene::TypeName(Gui& gui) {
  if (*Typing >= Table.Setup.Players.size()) {
    Typing.reset();
    return;
  }
  if (gui.Type(Table.Setup.Players[*Typing].Name, 12)) Change({});
}

void MenuScene::DrawHeader(Gui& gui) {
  gui.Card({32, 20, 1536, 100}, 18);
  gui.Text(gui.Assets().Bold, "Pairfinder", {60, 40}, gui.FitSize(gui.Assets().Bold, "Pairfinder", 46, 300),
           Theme::Ink);
  // Each resource has a fixed place 80 pixels after the one before it, by its enum value, and one
  // that the store does not list is shown as 0.
  const std::map<Resource, int>& store = Table.Host.Store();
  for (Resource kind : AllMembers<Resource>()) {
    const float x = 380 + 80 * static_cast<float>(kind);
    gui.Image(gui.Assets().Symbol(kind), {x, 46, 40, 48}, Theme::White);
    const auto held = store.find(kind);
    const std::string count = std::to_string(held == store.end() ? 0 : held->second);
    gui.Text(gui.Assets().Bold, count, {x + 44, 54}, gui.FitSize(gui.Assets().Bold, count, 26, 34), Theme::Ink);
  }
  // Records and Settings as in every other header, then the way back.
  if (gui.Button(RecordsButton, "Records", false, true)) Table.Host.OpenRecords();
  if (gui.Button(SettingsButton, "Settings", false, true)) Table.Host.OpenSettings();
  if (gui.Button(VillageButton, "Village", false, true)) {
    // Finishes and stores a half-typed name before the host takes the menu away.
    Change({});
    Table.Host.Leave();
  }
}

void MenuScene::DrawMode(Gui& gui, PlayMode mode) {
  const Rectangle area = ModeArea(static_cast<int>(mode));
  const ModeText text = TextOf(mode);
  gui.Card(area, 18);
  // The chosen look is painted over the plain card and under the text. Hovering brightens a card
  // only while it is not the chosen one.
  if (Table.Setup.Mode == mode) {
    Gui::RoundedRect(area, 18, Theme::Gold);
    Gui::RoundedOutline(area, 18, 5, Theme::Accent);
  } else if (gui.Hovers(area)) {
    Gui::RoundedRect(area, 18, ColorBrightness(Theme::Paper, 0.5f));
  }
  gui.Text(gui.Assets().Bold, text.Title, {area.x + 24, 154}, gui.FitSize(gui.Assets().Bold, text.Title, 32, 450.667f),
           Theme::Ink);
  gui.Paragraph(text.Description, area.x + 24, 158 + gui.LineHeight(32), 450.667f, 26, Theme::Ink, false);
  gui.Name([&] { return std::string(text.Title) + (Table.Setup.Mode == mode ? ", chosen" : ""); });
  if (gui.Clickable(area, true, true)) Change([&] { Table.Setup.Mode = mode; });
}

}  // namespace pairfinder
