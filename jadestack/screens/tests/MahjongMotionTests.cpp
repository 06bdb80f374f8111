// Frames on demand on the tile play screen: each kind of motion keeps frames
// coming while it lasts, and the screen is still, asking for nothing, after it.
#include <vector>

#include <gtest/gtest.h>

#include "jadestack/screens/tests/SceneFixture.h"
#include "ui/tests/SkippedFrame.h"

namespace jadestack::screentest {
namespace {

using R = Resource;

struct MotionCase {
  const char* Name;
  std::vector<int> Clicks;  // the tiles clicked to set something moving
  int Key;                  // or the key pressed (0 for none)
  double Seconds;           // how long it moves
  friend void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.Name; }
};

class MahjongMotion : public SceneTest, public ::testing::WithParamInterface<MotionCase> {
 protected:
  // A board with a match, a blocked tile between two others and a hint to give.
  void ShowBoard();
};

TEST_P(MahjongMotion, FramesComeWhileItMovesAndStopAfter) {
  const MotionCase& c = GetParam();
  ShowBoard();
  const auto frame = [&] { Frame(); };
  Frame();
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "a still board asks for no frame";

  for (int tile : c.Clicks) ClickTile(tile);
  if (c.Key) Press(c.Key);
  const double seconds = uitest::SecondsOfMotion(gui, frame);
  EXPECT_GE(seconds, c.Seconds - 1.0 / 60);
  EXPECT_LE(seconds, c.Seconds + 0.1);
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt);
}

TEST_P(MahjongMotion, WithReducedMotionTheChangeIsStillAndEndsOnTime) {
  const MotionCase& c = GetParam();
  gui.SetReduceMotion(true);
  ShowBoard();
  const auto frame = [&] { Frame(); };
  Frame();
  for (int tile : c.Clicks) ClickTile(tile);
  if (c.Key) Press(c.Key);
  EXPECT_LE(uitest::SecondsOfMotion(gui, frame), 1.0 / 60 + 1e-3) << "no frames in between";
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "") << "nothing moves until it ends";
  headless::AdvanceClock(c.Seconds + 0.1);
  Frame();
  Frame();
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "and then it has gone";
}

// A mouse move that the loop draws no frame for leaves the board as it was,
// and one it draws a frame for shows all it changes in that frame,
// with the mouse beside the board, on a free tile and on a covered one.
TEST_F(MahjongMotion, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  ShowBoard();
  const auto frame = [&] { Frame(); };
  for (const Vector2 from : {Vector2{5, 5}, Middle(TopA), Middle(SlotAt(2, 4, 0))}) {
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    Frame();
    Frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, uitest::CanvasGrid(16)), "") << from.x << ", " << from.y;
  }
}

void MahjongMotion::ShowBoard() {
  Show(RoundWith({{TopA, R::Water},
                  {TopC, R::Water},
                  {TopB, R::Stone},
                  {TopD, R::Stone},
                  {SlotAt(2, 4, 0), R::Seed},
                  {SlotAt(4, 4, 0), R::Seed},
                  {SlotAt(6, 4, 0), R::Stone}}));
}

INSTANTIATE_TEST_SUITE_P(Jadestack, MahjongMotion,
                         ::testing::Values(
                             // The pair shrinks away in 0.35 s, its gain rises for 1.6 s.
                             MotionCase{"AMatchVanishesAndItsGainRises", {TopA, TopC}, 0, 1.6},
                             MotionCase{"ABlockedTileShakes", {SlotAt(4, 4, 0)}, 0, 0.3},  // between two tiles
                             MotionCase{"AHintGlows", {}, KEY_H, 4}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace jadestack::screentest
