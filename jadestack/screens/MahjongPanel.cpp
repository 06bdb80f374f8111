// The side panel of the play screen: the tiles left, the pairs open, the
// season's tally, the advice line, and the buttons below.
#include <string>

#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"

namespace jadestack {

namespace {

constexpr float ButtonHeight = 72;
constexpr float HalfWidth = (632 - 12) / 2.0f;
constexpr float LeftColumn = 936;
constexpr float RightColumn = LeftColumn + HalfWidth + 12;
constexpr float Top = MahjongScene::ButtonsTop;
constexpr float Rows[] = {Top, Top + 84, Top + 168};

}  // namespace

void MahjongScene::DrawPanel(Gui& gui) {
  gui.Card(Panel, 18);
  const float x = Panel.x + 28, width = Panel.width - 56;
  const int left = Round->Board.Remaining();
  const std::string heading = left == 1 ? "1 tile left" : std::to_string(left) + " tiles left";
  gui.Text(gui.Assets().Bold, heading, {x, Panel.y + 22}, gui.FitSize(gui.Assets().Bold, heading, 32, width),
           Theme::Ink);

  const int open = Round->Board.OpenPairs();
  const std::string pairs = open == 0   ? std::string("No pairs can be taken")
                            : open == 1 ? std::string("1 pair can be taken")
                                        : std::to_string(open) + " pairs can be taken";
  const float pairsTop = Panel.y + 22 + gui.LineHeight(32) + 2;
  gui.Text(gui.Assets().Regular, pairs, {x, pairsTop}, gui.FitSize(gui.Assets().Regular, pairs, 24, width), Theme::Ink);

  const float tallyTop = pairsTop + gui.LineHeight(24) + 6;
  const std::string tally =
      "This season: " + (Round->Earned.IsEmpty() ? std::string("nothing yet") : Round->Earned.Describe(""));
  const float tallyHeight = gui.Paragraph(tally, x, tallyTop, width, 24, Theme::InkSoft, false);
  gui.Paragraph(gui.Worded(Message), x, tallyTop + tallyHeight + 16, width, 26, Theme::Ink, false);
  gui.SayLine(Message);
  DrawButtons(gui);
}

void MahjongScene::DrawButtons(Gui& gui) {
  const bool playing = !Finished;
  // "Back to village" stands between the board (and Redo, which spends nothing)
  // and the buttons that spend something, so a press meant for the last tile
  // that comes late spends nothing.
  if (gui.Button({LeftColumn, Rows[0], HalfWidth, ButtonHeight}, "Redo", false, playing && CanRedo())) Redo(gui);
  if (gui.Button({RightColumn, Rows[0], HalfWidth, ButtonHeight}, "Back to village", Finished, true)) Host.Leave();
  const std::string hint = "Hint (" + std::to_string(Round->HintsLeft) + ")";
  gui.Name([&] { return "Hint, " + std::to_string(Round->HintsLeft) + " left"; });
  if (gui.Button({LeftColumn, Rows[1], HalfWidth, ButtonHeight}, hint, false, playing && Round->HintsLeft > 0))
    Hint(gui);
  const std::string shuffle = "Shuffle (" + std::to_string(Round->ShufflesLeft) + ")";
  gui.Name([&] { return "Shuffle, " + std::to_string(Round->ShufflesLeft) + " left"; });
  if (gui.Button({RightColumn, Rows[1], HalfWidth, ButtonHeight}, shuffle, false, playing && Round->ShufflesLeft > 0))
    Shuffle(gui);
  if (gui.Button({LeftColumn, Rows[2], HalfWidth, ButtonHeight}, "Undo", false, playing && CanUndo())) Undo(gui);
  if (gui.Button({RightColumn, Rows[2], HalfWidth, ButtonHeight}, "End season", false, playing)) ConfirmEnd(gui);
}

}  // namespace jadestack
