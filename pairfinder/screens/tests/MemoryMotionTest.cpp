// Frames on demand on the play screen: cards turning and gains rising keep
// frames coming while they move, and the table is still, asking for nothing,
// after them.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/tests/SkippedFrame.h"

namespace {

using namespace pairfinder;

enum class Move { TurnOneCard, FindASet, MissThenTurnBack };

struct MotionCase {
  const char* Name;
  Move What;
  double Seconds;  // how long something moves after the last input
  friend void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.Name; }
};

class MemoryMotion : public pairfindertest::PairfinderFixture, public ::testing::WithParamInterface<MotionCase> {
 protected:
  MemoryScene& Scene() { return dynamic_cast<MemoryScene&>(*Table->Scene); }
  void ClickCard(int index) { Click(*Table, Scene().CardRect(index)); }
  // Sets the case's motion going: a card turned, a set found, or a miss turned back.
  void SetMoving(const std::function<void()>& frame);
  std::unique_ptr<MemoryTable> Table;
};

// A mouse move that the loop draws no frame for leaves the table as it was,
// and one it draws a frame for shows all it changes in that frame,
// with the mouse beside the cards and on one.
TEST_F(MemoryMotion, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  const MemorySetup setup = pairfindertest::PlainSetup();
  Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
  const auto frame = [&] { Frame(*Table); };
  frame();
  const Rectangle card = Scene().CardRect(0);
  for (const Vector2 from : {Vector2{3, 3}, Vector2{card.x + card.width / 2, card.y + card.height / 2}}) {
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    frame();
    frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, uitest::CanvasGrid(20)), "") << from.x << ", " << from.y;
  }
}

TEST_P(MemoryMotion, FramesComeWhileItMovesAndStopAfter) {
  const MemorySetup setup = pairfindertest::PlainSetup();
  Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
  const auto frame = [&] { Frame(*Table); };
  frame();
  frame();
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "a still table asks for no frame";

  SetMoving(frame);
  const double seconds = uitest::SecondsOfMotion(gui, frame);
  EXPECT_GE(seconds, GetParam().Seconds - 1.0 / 60);
  EXPECT_LE(seconds, GetParam().Seconds + 0.1);
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");
  EXPECT_EQ(gui.NextWake(), std::nullopt);
}

TEST_P(MemoryMotion, WithReducedMotionCardsTurnAtOnceAndGainsStayStill) {
  gui.SetReduceMotion(true);
  const MemorySetup setup = pairfindertest::PlainSetup();
  Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
  const auto frame = [&] { Frame(*Table); };
  frame();
  SetMoving(frame);
  EXPECT_LE(uitest::SecondsOfMotion(gui, frame), 1.0 / 60 + 1e-3) << "no frames in between";
  EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "") << "nothing moves until it ends";
  headless::AdvanceClock(GetParam().Seconds + 0.1);
  frame();
  frame();
  EXPECT_EQ(gui.NextWake(), std::nullopt) << "and then it has gone";
}

void MemoryMotion::SetMoving(const std::function<void()>& frame) {
  const MemoryRound& round = *Scene().Round;
  switch (GetParam().What) {
    case Move::TurnOneCard: ClickCard(0); break;
    case Move::FindASet: {
      const std::vector<int> set = pairfindertest::SetsOnTable(round).front();
      for (int card : set) ClickCard(card);
      break;
    }
    case Move::MissThenTurnBack: {
      const auto [a, b] = pairfindertest::TwoStrangers(round);
      ClickCard(a);
      ClickCard(b);
      uitest::SecondsOfMotion(gui, frame);
      Click(*Table, MemoryScene::CarryOnArea);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pairfinder, MemoryMotion,
                         ::testing::Values(MotionCase{"ACardTurns", Move::TurnOneCard, 0.2},  // a fifth of a second
                                           MotionCase{"AFoundSetsGainRises", Move::FindASet,
                                                      2.6},  // the gain floats for 2.6 s
                                           MotionCase{"AMissTurnsBack", Move::MissThenTurnBack, 0.2}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
