#include "ui/RecordsScreen.h"

#include <algorithm>
#include <utility>

#include "ui/GameWindow.h"
#include "ui/Theme.h"

namespace {

std::string WithSeason(const std::string& label, const std::optional<Best>& best) {
  if (!best) return label + ": none yet";
  return label + ": " + std::to_string(best->Value) + " (" + Records::SeasonText(best->Season) + ")";
}

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

// "label, key: n" for every key, or "label: none yet".
void Counts(std::vector<std::string>& lines, const std::string& label, const std::map<std::string, int>& counts,
            const std::string& keyPrefix) {
  if (counts.empty()) lines.push_back(label + ": none yet");
  for (const auto& [key, count] : counts)
    lines.push_back(label + ", " + keyPrefix + key + ": " + std::to_string(count));
}

// "label:" on a line of its own, then the items a few to a line, each line that the list goes on
// after ending with a comma; "label: none" for no items. A long list stays a few short lines.
void List(std::vector<std::string>& lines, const std::string& label, const std::vector<std::string>& items,
          std::size_t perLine, const std::string& none) {
  if (items.empty()) {
    lines.push_back(label + ": " + none);
    return;
  }
  lines.push_back(label + ":");
  for (std::size_t first = 0; first < items.size(); first += perLine) {
    std::string line;
    for (std::size_t i = first; i < std::min(first + perLine, items.size()); ++i)
      line += (line.empty() ? "" : ", ") + items[i];
    lines.push_back(first + perLine < items.size() ? line + "," : line);
  }
}

}  // namespace

RecordsScreen::RecordsScreen(GameWindow& window, std::shared_ptr<IScene> under)
    : Window(window), Under(std::move(under)) {}

std::vector<RecordsScreen::Section> RecordsScreen::Sections(const Records& records, const VillageState& village) {
  Section jadestack{"Jadestack", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "jadestack"))}};
  std::vector<std::string> boards;
  for (const auto& [layout, count] : records.BoardsCleared) boards.push_back(layout + ": " + std::to_string(count));
  List(jadestack.Lines, "Boards cleared", boards, 3, "none yet");
  jadestack.Lines.push_back(WithSeason("Longest streak", records.LongestStreak));
  jadestack.Lines.push_back(WithSeason("Fewest hints on a cleared board", records.FewestHints));
  jadestack.Lines.push_back(WithSeason("Fewest shuffles on a cleared board", records.FewestShuffles));

  Section quadrille{"Quadrille", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "quadrille"))}};
  if (records.BestTotal.empty()) quadrille.Lines.push_back("Best total: none yet");
  for (const auto& [rules, best] : records.BestTotal)
    quadrille.Lines.push_back(WithSeason("Best total, " + rules, best));
  quadrille.Lines.push_back(WithSeason("Best single line", records.BestLine));

  Section pairfinder{"Pairfinder", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "pairfinder"))}};
  Counts(pairfinder.Lines, "Every set found", records.RoundsCompleted, "sets of ");
  pairfinder.Lines.push_back(WithSeason("Fewest misses alone", records.FewestMisses));

  Section home{"The village",
               {"Seasons played in all: " + std::to_string(village.SeasonsPlayed),
                "Rank: " + village.CurrentRank().Name, "Buildings placed: " + std::to_string(records.BuildingsPlaced)}};
  std::vector<std::string> earned;
  for (const auto& [kind, count] : records.Earned.Counts)
    earned.push_back(std::to_string(count) + " " + std::string(MemberName(kind)));
  List(home.Lines, "Earned over all time", earned, 4, "nothing yet");
  return {jadestack, quadrille, pairfinder, home};
}

std::string RecordsScreen::Spoken(const Section& section) {
  std::string said = section.Title + " records.";
  // A line that ends in a colon runs on into the next.
  for (const std::string& line : section.Lines) {
    said += " " + line;
    if (!line.ends_with(':')) said += '.';
  }
  return said;
}

Rectangle RecordsScreen::SectionArea(int index) {
  constexpr float left = 32, top = 152, gap = 16, width = (1536 - gap) / 2, height = (1000 - 24 - top - gap) / 2;
  return {left + static_cast<float>(index % 2) * (width + gap), top + static_cast<float>(index / 2) * (height + gap),
          width, height};
}

void RecordsScreen::DrawSection(Gui& gui, const Section& section, Rectangle area) {
  gui.Card(area, 18);
  const float inner = area.width - 64;
  const float headingSize = gui.FitSize(gui.Assets().Bold, section.Title, 34, inner);
  gui.Text(gui.Assets().Bold, section.Title, {area.x + 32, area.y + 22}, headingSize, Theme::Ink);
  const float top = area.y + 22 + headingSize * 1.5f;
  const float room = area.y + area.height - 20 - top;
  // The lines share the room left under the heading; each is also shrunk to the card's width.
  const float lines = static_cast<float>(section.Lines.size());
  const float base = std::min(LineSize, room / (lines * gui.LineHeight(1)));
  float y = top;
  for (const std::string& text : section.Lines) {
    gui.Text(gui.Assets().Regular, text, {area.x + 32, y}, gui.FitSize(gui.Assets().Regular, text, base, inner),
             Theme::Ink);
    y += gui.LineHeight(base);
  }
}

void RecordsScreen::GoBack() {
  Window.Scene = Under;
  Window.Gui->ResetScan();
}

void RecordsScreen::Frame(Gui& gui) {
  gui.Card({32, 24, 1536, 108}, 18);
  gui.Text(gui.Assets().Bold, "Records", {60, 50}, gui.FitSize(gui.Assets().Bold, "Records", 46, 560), Theme::Ink);
  const std::string now = Window.SeasonText();
  gui.Text(gui.Assets().Regular, now, {640, 60}, gui.FitSize(gui.Assets().Regular, now, 26, 680), Theme::InkSoft);
  const std::vector<Section> sections = Sections(Window.Records(), Window.Village());
  for (int i = 0; i < static_cast<int>(sections.size()); ++i)
    DrawSection(gui, sections[static_cast<std::size_t>(i)], SectionArea(i));
  if (gui.Button(BackButton, "Back", true, true) || (!gui.Dialog() && gui.EscapePressed())) {
    GoBack();
    return;
  }
  // By ear the cards are read one by one; choosing one reads it again.
  if (!gui.Speaking()) return;
  for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
    const std::string said = Spoken(sections[static_cast<std::size_t>(i)]);
    gui.Name(said);
    if (gui.Clickable(SectionArea(i), true, false)) gui.Say(said);
  }
}

void GameWindow::OpenRecords() {
  // Opened from its own screen it would stack up: the screen draws no header.
  if (std::dynamic_pointer_cast<RecordsScreen>(Scene)) return;
  Scene = std::make_shared<RecordsScreen>(*this, Scene);
  Gui->ResetScan();
  if (Gui->Speaking()) Gui->Say("Records. A card each for Jadestack, Quadrille, Pairfinder and the village.");
}
