// The left half of the grid screen: the board, its places and the lines' signs.
#include <algorithm>
#include <string>

#include "quadrille/screens/CardFace.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/GridScene.h"
#include "ui/Theme.h"

namespace quadrille {

namespace {

// What a sign says: the pay of a full line, or Make 21's running total.
std::string SignText(const CardRound& round, std::int32_t line, const VillageHelp& help) {
  // A sign has three states: a full line that pays shows "+" and an amount, a full line that pays
  // nothing shows "0", and an open line shows its total in Make 21 or stays blank. An open line
  // holding 7 and 4 reads "11".
  std::optional<LineScore> score = round.ScoreOf(line);
  if (score && score->Pay > 0) {
    Resource sign = round.Signs[static_cast<std::size_t>(line)];
    // The amount is counted after the village's help, and only in the line's own resource, so it
    // can differ from the plain Pay.
    return "+" + std::to_string(help.ForMatch(sign, score->Pay, false).Count(sign));
  }
  if (score) return "0";
  if (round.Game != CardGame::Make21) return "";
  std::int32_t total = LineScore::Total(round.CardsIn(line));
  return total > 0 ? std::to_string(total) : "";
}

}  // namespace

void GridScene::DrawGrid(Gui& gui) {
  const std::int32_t size = Round->Rules().Size();
  Gui::RoundedRect(GridLayout::BoardShadow, 22, Theme::LeafDark);
  Gui::RoundedRect(GridLayout::Board, 22, Theme::Leaf);

  std::int32_t hovered = -1;
  // A place lights up only while a card can be put on it: the season is open, the grid has room
  // and the interface takes input.
  if (!Finished && !Round->IsGridFull() && gui.Enabled()) {
    for (std::int32_t p = 0; p < Round->Rules().Places() && hovered < 0; ++p)
      if (!Round->Grid[static_cast<std::size_t>(p)] && gui.Hovers(GridLayout::PlaceRect(size, p))) hovered = p;
  }
  for (std::int32_t p = 0; p < Round->Rules().Places(); ++p) DrawPlace(gui, p, p == hovered);

  // On a grid of side 5 the centre, place 12, lies on row 2, column sign 7 and the diagonals 10
  // and 11, so hovering it outlines four signs.
  std::vector<std::int32_t> highlighted;
  if (hovered >= 0) highlighted = Round->LinesThrough(hovered);
  const VillageHelp help = Table.Host.Help();
  for (std::int32_t line = 0; line < static_cast<std::int32_t>(Round->Rules().Lines().size()); ++line)
    DrawSign(gui, line, std::find(highlighted.begin(), highlighted.end(), line) != highlighted.end(), help);

  // A closed season still shows its board, but offers no places to click.
  if (Finished) return;
  ScanGrid grid(gui);
  for (std::int32_t p = 0; p < Round->Rules().Places(); ++p) {
    if (Round->Grid[static_cast<std::size_t>(p)]) continue;
    gui.FirstMove(GridLayout::PlaceRect(size, p));
    // Place 7 on a grid of side 5 gives row 1 and column 2 counted from 0, and is read out as "Row
    // 2, column 3, empty".
    grid.Row(p / size);
    gui.Name(
        [&] { return "Row " + std::to_string(p / size + 1) + ", column " + std::to_string(p % size + 1) + ", empty"; });
    if (gui.Clickable(GridLayout::PlaceRect(size, p), true, true)) {
      // Place has changed the grid and may have moved the ring, so the loop stops here; going on
      // could take a second card in the same frame.
      Place(gui, p);
      return;
    }
  }
}

void GridScene::DrawPlace(Gui& gui, std::int32_t place, bool hovered) {
  Rectangle area = GridLayout::PlaceRect(Round->Rules().Size(), place);
  const std::optional<Card>& card = Round->Grid[static_cast<std::size_t>(place)];
  if (card) {
    CardFace::Draw(gui, *card, area);
    // LastPlace keeps its old value after a skip, an undo or a new grid, so it counts only while
    // ShowLast is set.
    if (ShowLast && place == LastPlace) Gui::RoundedOutline(area, 12, 5, Theme::Gold);
    return;
  }
  Gui::RoundedRect(area, 12, hovered ? Theme::MistStrong : Theme::Mist);
  Gui::RoundedOutline(area, 12, 3, hovered ? Theme::Gold : Theme::InkFaint);
}

void GridScene::DrawSign(Gui& gui, std::int32_t line, bool highlighted, const VillageHelp& help) {
  const std::int32_t size = Round->Rules().Size();
  Rectangle area = GridLayout::SignRect(size, line);
  std::optional<LineScore> score = Round->ScoreOf(line);
  // Paper marks an open line, gold a full line that pays, and pebble a full line that pays
  // nothing.
  Gui::RoundedRect(area, 12, !score ? Theme::Paper : score->Pay > 0 ? Theme::Gold : Theme::Pebble);
  bool flashed = std::find(Flashed.begin(), Flashed.end(), line) != Flashed.end();
  if (highlighted || flashed) Gui::RoundedOutline(area, 12, 4, highlighted ? Theme::Gold : Theme::Accent);

  bool diagonal = GridLayout::IsDiagonal(size, line);
  float start = area.x + 10;
  float middle = area.y + area.height * 0.5f;
  if (diagonal) {
    DrawArrow({start + 9, middle}, line == 2 * size);
    start += 28;
  }

  std::string text = SignText(*Round, line, help);
  float boxWidth = diagonal ? 32 : 52;
  float boxHeight = std::min(62.0f, area.height - 8);
  // A row or column sign without text centres its symbol; with text, the symbol moves left to make
  // room.
  float boxX = !diagonal && text.empty() ? area.x + (area.width - boxWidth) * 0.5f : start;
  Rectangle box{boxX, middle - boxHeight * 0.5f, boxWidth, boxHeight};
  Texture2D symbol = gui.Assets().Symbol(Round->Signs[static_cast<std::size_t>(line)]);
  gui.Image(symbol, Gui::Contain(symbol, box), Theme::White);
  if (text.empty()) return;

  float bandLeft = box.x + box.width + 4;
  // In a row's sign, 130 wide, the symbol ends at 62 and the text band runs from 66 to 122, so the
  // text has 56 to fit into.
  float bandWidth = area.x + area.width - 8 - bandLeft;
  float fontSize = gui.FitSize(gui.Assets().Bold, text, 32, bandWidth);
  Vector2 measured = gui.Measure(gui.Assets().Bold, text, fontSize);
  gui.Text(gui.Assets().Bold, text, {bandLeft + (bandWidth - measured.x) * 0.5f, middle - measured.y * 0.5f}, fontSize,
           Theme::Ink);
}

void GridScene::DrawArrow(Vector2 centre, bool down) {
  // The canvas's y grows downwards, so 1 points down. Both strokes of the head run back from the
  // tip, one level and one upright, and d.y flips the upright one along with the shaft.
  Vector2 d{1, down ? 1.0f : -1.0f};
  Vector2 tip{centre.x + 8 * d.x, centre.y + 8 * d.y};
  DrawLineEx({centre.x - 8 * d.x, centre.y - 8 * d.y}, tip, 4, Theme::Ink);
  DrawLineEx({tip.x + 2, tip.y}, {tip.x - 10, tip.y}, 4, Theme::Ink);
  DrawLineEx({tip.x, tip.y + 2 * d.y}, {tip.x, tip.y - 10 * d.y}, 4, Theme::Ink);
}

}  // namespace quadrille
