// Frames on demand in the village: the plots pulse after a building starts
// waiting for one and after each input, with every refresh then, and rest in
// between; the empty village, the full one and the settings dialog are still
// and ask for nothing.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/PlotPulse.h"
#include "app/tests/AppFixture.h"
#include "ui/Theme.h"
#include "ui/tests/SkippedFrame.h"

namespace apptest {
namespace {

using K = BuildingKind;
using R = Resource;

class VillageMotion : public AppTest {
 protected:
  // Runs two frames and checks that the screen is still and asks for nothing.
  void ExpectStill(const char* what) {
    Frame();
    Frame();
    EXPECT_EQ(uitest::SkippedFrameChange(*app->Gui, [&] { Frame(); }), "") << what;
    EXPECT_EQ(app->Gui->NextWake(), std::nullopt) << what;
  }
};

TEST_F(VillageMotion, StillScreensAskForNoFrame) {
  Start();
  ExpectStill("the empty village");
  app->OpenSettings();
  ExpectStill("the settings dialog");
  app.reset();
  Start([](SaveData& data) { Build(data, K::Fence, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}); });
  ExpectStill("the full village");
}

// A mouse move that the loop draws no frame for leaves the screen as it was,
// and one it draws a frame for shows all it changes in that frame:
// the empty and the full village, the Amenities tab and the settings dialog,
// each with the mouse in a corner and on the first thing it was asked about.
// One village screen a case, so that each sweep runs as a test of its own.
enum class SweptScreen { Empty, Settings, Full, Amenities };

class VillagePointerSweep : public VillageMotion, public ::testing::WithParamInterface<SweptScreen> {};

TEST_P(VillagePointerSweep, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  const SweptScreen screen = GetParam();
  if (screen == SweptScreen::Full || screen == SweptScreen::Amenities) {
    Start([](SaveData& data) {
      Build(data, K::Fence, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    });
  } else {
    Start();
  }
  if (screen == SweptScreen::Settings) app->OpenSettings();
  if (screen == SweptScreen::Amenities) ClickOn("Amenities");
  const auto frame = [&] { Frame(); };
  for (const Vector2 from : {Vector2{3, 3}, Vector2{800, 60}, Vector2{400, 500}, Vector2{1300, 400}}) {
    headless::SetMousePosition(GetWorldToScreen2D(from, app->Gui->Camera()));
    Frame();
    Frame();
    EXPECT_EQ(uitest::PointerMoveChange(*app->Gui, frame, uitest::CanvasGrid(20)), "")
        << "from " << from.x << ", " << from.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, VillagePointerSweep,
                         ::testing::Values(SweptScreen::Empty, SweptScreen::Settings, SweptScreen::Full,
                                           SweptScreen::Amenities));

// The opacity of the empty plots' outline in a frame (the first one drawn on the meadow).
std::optional<int> PlotOutlineAlpha(const headless::Frame& frame) {
  for (const headless::DrawCall& call : frame.Calls)
    if (call.Kind == headless::DrawKind::RoundedOutline && call.Tint.r == Theme::Accent.r &&
        call.Tint.g == Theme::Accent.g && call.Tint.b == Theme::Accent.b &&
        call.Design.x < VillageScene::Meadow.x + VillageScene::Meadow.width)
      return call.Tint.a;
  return std::nullopt;
}

TEST_F(VillageMotion, PlotsPulseAfterEachInputAndRestAtFullStrengthWithinTwoSeconds) {
  Start([](SaveData& data) { data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 3}, {R::Seed, 1}}).Counts); });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  ASSERT_TRUE(Village().Placing.has_value());
  std::vector<int> alphas;
  const auto frame = [&] {
    Frame();
    alphas.push_back(PlotOutlineAlpha(headless::LastFrame()).value_or(-1));
  };
  EXPECT_NEAR(uitest::SecondsOfMotion(*app->Gui, frame, 10), PlotPulse::Beat, 0.05)
      << "the plots beat once after placing starts";
  EXPECT_EQ(uitest::SkippedFrameChange(*app->Gui, frame), "") << "and then rest";
  EXPECT_EQ(app->Gui->NextWake(), std::nullopt);
  EXPECT_EQ(alphas.back(), 255) << "the plots at rest are marked at full strength";
  EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.2 * 255) << "it pulses as before, down to 0.1";

  // The mouse moving starts it again; moving in the middle of a beat lets it
  // go on to the first whole beat at least AfterInput later, so that it comes
  // to rest at full strength and within 2 s of the last input.
  headless::SetMousePosition({500, 120});
  frame();
  const double start = GetTime();
  while (GetTime() - start < 0.9) frame();
  headless::SetMousePosition({520, 120});
  frame();
  const double input = GetTime();
  uitest::SecondsOfMotion(*app->Gui, frame, 10);
  const double restedAfter = GetTime() - input;
  EXPECT_NEAR(GetTime() - start, 2 * PlotPulse::Beat, 0.05);
  EXPECT_GE(restedAfter, PlotPulse::AfterInput);
  EXPECT_LE(restedAfter, 2.0);
  EXPECT_EQ(uitest::SkippedFrameChange(*app->Gui, frame), "");
  for (std::size_t i = 1; i < alphas.size(); ++i)
    EXPECT_LE(std::abs(alphas[i] - alphas[i - 1]), 12) << "the outline jumped at frame " << i;

  Press(KEY_ESCAPE);
  EXPECT_FALSE(Village().Placing.has_value());
  ExpectStill("after placing");
}

TEST_F(VillageMotion, WithReducedMotionThePlotsAreMarkedStillAtFullStrength) {
  Start([](SaveData& data) {
    data.Settings.ReduceMotion = true;
    data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 3}, {R::Seed, 1}}).Counts);
  });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  ASSERT_TRUE(Village().Placing.has_value());
  const auto frame = [&] { Frame(); };
  EXPECT_LE(uitest::SecondsOfMotion(*app->Gui, frame, 10), 2.0 / 60 + 1e-3) << "no beat";
  EXPECT_EQ(PlotOutlineAlpha(headless::LastFrame()), 255);
  EXPECT_EQ(uitest::SkippedFrameChange(*app->Gui, frame), "");
  EXPECT_EQ(app->Gui->NextWake(), std::nullopt);
}

}  // namespace
}  // namespace apptest
