/*
 * Turns the player's records and the village's state into four cards of text, draws them, and
 * swaps this screen in over the one it was opened from and out again. On every frame Sections
 * builds the lines, LayOut wraps them and looks for one base size at which both columns hold their
 * cards, and DrawSection draws the wrapped rows. Spoken works from the unwrapped lines, so speech
 * does not depend on the text size. LayOut and DrawSection must measure a card the same way, or
 * the rows drawn would not match the height reckoned for them.
 */
#include "ui/RecordsScreen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/GameWindow.h"
#include "ui/Theme.h"

namespace {

std::string WithSeason(const std::string& label, const std::optional<Best>& best) {
  if (!best) return label + ": none yet";
  return label + ": " + std::to_string(best->Value) + " (" + Records::SeasonText(best->Season) + ")";
}

// A game without an entry counts as 0. The map is const and is searched with find, so asking for a
// key does not add it.
int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

// "label, key: n" for every key, or "label: none yet".
void Counts(std::vector<std::string>& lines, const std::string& label, const std::map<std::string, int>& counts,
            const std::string& keyPrefix) {
  // With an empty map the loop below adds nothing, so this is the label's one line. With "4"
  // counted twice and the prefix "sets of ", the loop gives "Every set found, sets of 4: 2".
  if (counts.empty()) lines.push_back(label + ": none yet");
  for (const auto& [key, count] : counts)
    lines.push_back(label + ", " + keyPrefix + key + ": " + std::to_string(count));
}

// "label:" on a line of its own, then the items on one line, which the card wraps between
// items; "label: none" for no items.
void List(std::vector<std::string>& lines, const std::string& label, const std::vector<std::string>& items,
          const std::string& none) {
  if (items.empty()) {
    lines.push_back(label + ": " + none);
    return;
  }
  // The colon at the end matters to Spoken, which puts no full stop after such a line and so reads
  // label and items as one sentence.
  lines.push_back(label + ":");
  std::string line;
  // Rows looks for this same ", " to break a list between its items, so the two must change
  // together.
  for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
  lines.push_back(line);
}

// The line as rows no wider than width at the base size: broken after a comma where it can
// (between the items of a list), else between words.
std::vector<std::string> Rows(Gui& gui, const std::string& line, float base, float width) {
  const float size = base * gui.Scale();
  const auto fits = [&](const std::string& row) { return gui.Measure(gui.Assets().Regular, row, size).x <= width; };
  std::vector<std::string> rows;
  std::string row;
  // Stores the row built so far, split between words when it is too wide. It leaves row as it is;
  // the caller gives it the next piece.
  const auto finish = [&] {
    if (fits(row)) {
      rows.push_back(row);
      return;
    }
    for (std::string& part : gui.Wrap(row, base, width, false)) rows.push_back(std::move(part));
  };
  for (std::size_t start = 0; start < line.size();) {
    const std::size_t comma = line.find(", ", start);
    // The piece keeps its comma, and start then skips the space after it. "Classic: 3, Moon Pond:
    // 1" has its comma at 10, so the pieces are "Classic: 3," and, from 12, "Moon Pond: 1"; the
    // space comes back only when both share a row.
    const std::size_t end = comma == std::string::npos ? line.size() : comma + 1;
    const std::string piece = line.substr(start, end - start);
    // The first piece is taken without measuring, even if it is wider than a row; finish wraps it
    // later.
    if (row.empty()) {
      row = piece;
    } else if (fits(row + " " + piece)) {
      row += " " + piece;
    } else {
      finish();
      row = piece;
    }
    start = comma == std::string::npos ? line.size() : comma + 2;
  }
  // The last row is still pending here. An empty line never entered the loop and is finished too,
  // so that it isn't dropped.
  if (!row.empty() || rows.empty()) finish();
  return rows;
}

}  // namespace

RecordsScreen::RecordsScreen(GameWindow& window, std::shared_ptr<IScene> under)
    : Window(window), Under(std::move(under)) {}

std::vector<RecordsScreen::Section> RecordsScreen::Sections(const Records& records, const VillageState& village) {
  Section jadestack{"Jadestack", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "jadestack"))}};
  std::vector<std::string> boards;
  for (const auto& [layout, count] : records.BoardsCleared) boards.push_back(layout + ": " + std::to_string(count));
  List(jadestack.Lines, "Boards cleared", boards, "none yet");
  jadestack.Lines.push_back(WithSeason("Longest streak", records.LongestStreak));
  jadestack.Lines.push_back(WithSeason("Fewest hints on a cleared board", records.FewestHints));
  jadestack.Lines.push_back(WithSeason("Fewest shuffles on a cleared board", records.FewestShuffles));

  Section quadrille{"Quadrille", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "quadrille"))}};
  // Like Counts, an empty map needs its own line, because the loop below would leave no trace of
  // it.
  if (records.BestTotal.empty()) quadrille.Lines.push_back("Best total: none yet");
  for (const auto& [rules, best] : records.BestTotal)
    quadrille.Lines.push_back(WithSeason("Best total, " + rules, best));
  quadrille.Lines.push_back(WithSeason("Best single line", records.BestLine));

  Section pairfinder{"Pairfinder", {"Seasons played: " + std::to_string(CountOf(records.SeasonsPlayed, "pairfinder"))}};
  Counts(pairfinder.Lines, "Every set found", records.RoundsCompleted, "sets of ");
  pairfinder.Lines.push_back(WithSeason("Fewest misses alone", records.FewestMisses));

  // The overall count is read from the village, not added up from the three games' counts above.
  Section home{"The village",
               {"Seasons played in all: " + std::to_string(village.SeasonsPlayed),
                "Rank: " + village.CurrentRank().Name, "Buildings placed: " + std::to_string(records.BuildingsPlaced)}};
  std::vector<std::string> earned;
  for (const auto& [kind, count] : records.Earned.Counts)
    earned.push_back(std::to_string(count) + " " + std::string(MemberName(kind)));
  List(home.Lines, "Earned over all time", earned, "nothing yet");
  // The order decides the place: LayOut puts cards 0 and 1 in the left column, 2 and 3 in the
  // right, even ones on top.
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

namespace {
// In canvas units a card is (1536 - 16) / 2 = 760 wide, which leaves 760 - 2 * 32 = 696 for its
// text. The two cards of a column share 976 - 152 - 16 = 808 of height.
constexpr float PageTop = 152, PageBottom = 1000 - 24, Gap = 16, CardWidth = (1536 - Gap) / 2;
constexpr float Inset = 32, PadTop = 22, PadBottom = 20;
constexpr float Inner = CardWidth - 2 * Inset;
constexpr float Smallest = 12;  // the base size the lines never go below
}  // namespace

RecordsScreen::Page RecordsScreen::LayOut(Gui& gui, const std::vector<Section>& sections) {
  // The height of a column's two cards together; card i lies in column i / 2, row i % 2.
  constexpr float room = PageBottom - PageTop - Gap;
  // The arrays below hold four cards, so further sections are left out. With fewer, the missing
  // cards keep a need of 0.
  const std::size_t count = std::min<std::size_t>(sections.size(), 4);
  Page page;
  // Tries 26, 24.7, 23.465 and so on, wrapping everything afresh each time, since smaller text
  // breaks into different rows.
  for (float base = LineSize;; base *= 0.95f) {
    page.LineBase = base;
    page.Rows.assign(count, {});
    std::array<float, 4> need{};
    for (std::size_t i = 0; i < count; ++i) {
      for (const std::string& line : sections[i].Lines)
        for (std::string& row : Rows(gui, line, base, Inner)) page.Rows[i].push_back(std::move(row));
      const float heading = gui.FitSize(gui.Assets().Bold, sections[i].Title, HeadingSize, Inner);
      // The heading takes one and a half times its size, as in DrawSection. At the full 34 that is
      // 22 + 51 + 20 = 93 plus the rows.
      need[i] = PadTop + heading * 1.5f + static_cast<float>(page.Rows[i].size()) * gui.LineHeight(base) + PadBottom;
    }
    // Where each column's upper card ends: level across both columns when they allow it, nearest
    // the middle; else each column's leftover shared between its two cards.
    std::array<float, 2> split{};
    // A level split must be at least the taller upper card and leave room for the taller lower
    // one. Needs of 300 and 350 on the left, 420 and 300 on the right give 420 to 458, so the
    // middle, 404, is clamped to 420.
    const float lowest = std::max(need[0], need[2]), highest = room - std::max(need[1], need[3]);
    bool fits = true;
    if (lowest <= highest) {
      split = {std::clamp(room / 2, lowest, highest), std::clamp(room / 2, lowest, highest)};
    } else {
      // Needs of 500 and 200 on the left, 200 and 400 on the right allow no level split (500 to
      // 408). The leftovers are 108 and 208, so the upper cards end at 554 and 304.
      for (std::size_t column = 0; column < 2; ++column) {
        const float leftover = room - need[2 * column] - need[2 * column + 1];
        fits &= leftover >= 0;
        split[column] = need[2 * column] + leftover / 2;
      }
    }
    // Once another step would go below Smallest, the layout is taken as it is, fitting or not;
    // this is what ends the loop.
    if (!fits && base * 0.95f >= Smallest) continue;
    page.Areas.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t column = i / 2;
      // Inset serves here as the page's left margin. The columns start at 32 and 808, and the
      // right one ends at 1568, level with the header card.
      const float x = Inset + static_cast<float>(column) * (CardWidth + Gap);
      page.Areas.push_back(i % 2 == 0 ? Rectangle{x, PageTop, CardWidth, split[column]}
                                      : Rectangle{x, PageTop + split[column] + Gap, CardWidth, room - split[column]});
    }
    return page;
  }
}

void RecordsScreen::DrawSection(Gui& gui, const Section& section, const std::vector<std::string>& rows, Rectangle area,
                                float lineBase) {
  gui.Card(area, 18);
  // Worked out just as in LayOut, so that the rows start where the card's height assumed.
  const float headingSize = gui.FitSize(gui.Assets().Bold, section.Title, HeadingSize, Inner);
  gui.Text(gui.Assets().Bold, section.Title, {area.x + Inset, area.y + PadTop}, headingSize, Theme::Ink);
  float y = area.y + PadTop + headingSize * 1.5f;
  for (const std::string& row : rows) {
    // Only a word wider than the card on its own is drawn smaller.
    gui.Text(gui.Assets().Regular, row, {area.x + Inset, y}, gui.FitSize(gui.Assets().Regular, row, lineBase, Inner),
             Theme::Ink);
    y += gui.LineHeight(lineBase);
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
  const Page page = LayOut(gui, sections);
  for (std::size_t i = 0; i < page.Areas.size(); ++i)
    DrawSection(gui, sections[i], page.Rows[i], page.Areas[i], page.LineBase);
  // The button comes first in the condition, so it is drawn and handled on every frame. Escape
  // leaves the screen only while no dialog is open.
  if (gui.Button(BackButton, "Back", true, true) || (!gui.Dialog() && gui.EscapePressed())) {
    GoBack();
    return;
  }
  // By ear the cards are read one by one; choosing one reads it again.
  if (!gui.Speaking()) return;
  for (std::size_t i = 0; i < page.Areas.size(); ++i) {
    // Made from the section's own lines, so a list broken over several rows is still read as one
    // sentence.
    const std::string said = Spoken(sections[i]);
    gui.Name(said);
    if (gui.Clickable(page.Areas[i], true, false)) gui.Say(said);
  }
}

void GameWindow::OpenRecords() {
  // Opened from its own screen it would stack up: the screen draws no header.
  if (std::dynamic_pointer_cast<RecordsScreen>(Scene)) return;
  // The current scene is handed to the new screen before Scene is replaced, so it stays alive
  // underneath for GoBack to restore.
  Scene = std::make_shared<RecordsScreen>(*this, Scene);
  Gui->ResetScan();
  if (Gui->Speaking()) Gui->Say("Records. A card each for Jadestack, Quadrille, Pairfinder and the village.");
}
