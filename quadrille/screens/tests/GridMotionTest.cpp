// Frames on demand on the grid screen: a gain rising keeps frames coming while
// it moves, and the grid is still, asking for nothing, before and after.
#include <map>
#include <string_view>

#include <gtest/gtest.h>

#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/SkippedFrame.h"

namespace quadrille::testing {
namespace {

struct MotionCase {
  const char* Name;
  std::map<int, std::string_view> Grid;  // cards already placed (Make 21, first grid)
  int Place;                             // where the current card (7C) goes
  double Seconds;                        // how long something moves after it
  friend void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.Name; }
};

class GridMotion : public ScreenTest, public ::testing::WithParamInterface<MotionCase> {};

// A mouse move that the loop draws no frame for leaves the grid as it was,
// and one it draws a frame for shows all it changes in that frame,
// with the mouse beside the grid and on a free place.
TEST_F(GridMotion, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  Continue(RoundWith(CardGame::Make21, {{0, "2H"}}, "7C", {{0, Resource::Sun}}));
  const auto frame = [&] { Frame(); };
  frame();
  for (const Vector2 from : {Vector2{3, 3}, Vector2{800, 500}}) {
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    frame();
    frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, uitest::CanvasGrid(20)), "") << from.x << ", " << from.y;
  }
}

TEST_P(GridMotion, FramesComeWhileItMovesAndStopAfter) {
  const MotionCase& c = GetParam();
  Continue(RoundWith(CardGame::Make21, c.Grid, "7C", {{0, Resource::Sun}}));
  const auto frame = [&] { Frame(); };
  frame();
  frame();
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "a still grid asks for no frame";

  ClickPlace(c.Place);
  const double seconds = uitest::SecondsOfMotion(gui, frame);
  EXPECT_GE(seconds, c.Seconds - 1.0 / 60);
  EXPECT_LE(seconds, c.Seconds + 0.1);
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt);
}

TEST_P(GridMotion, WithReducedMotionTheGainIsStillAndGoesOnTime) {
  const MotionCase& c = GetParam();
  gui.SetReduceMotion(true);
  Continue(RoundWith(CardGame::Make21, c.Grid, "7C", {{0, Resource::Sun}}));
  const auto frame = [&] { Frame(); };
  frame();
  frame();
  ClickPlace(c.Place);
  // The frames that answer the click, as without any motion, and no more.
  EXPECT_LE(uitest::SecondsOfMotion(gui, frame), 2.0 / 60 + 1e-3) << "no frames in between";
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "") << "the gain stays where it appeared";
  headless::AdvanceClock(c.Seconds + 0.1);
  frame();
  frame();
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "and then it has gone";
}

INSTANTIATE_TEST_SUITE_P(Quadrille, GridMotion,
                         ::testing::Values(
                             // 7 + KH + 4S = 21 on the top row: "+2 Sun" rises for 2.6 s.
                             MotionCase{"AGainRises", {{1, "KH"}, {2, "4S"}}, 0, 2.6},
                             // Nothing pays, nothing rises: the frame after the click is the last one.
                             MotionCase{"APlacementThatPaysNothingMovesNothing", {{1, "KH"}}, 8, 1.0 / 60}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace quadrille::testing
