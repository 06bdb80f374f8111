// Frames on demand in the village: the plots pulse for as long as a building
// waits for one and the loop gets every refresh then; the empty village, the
// full one and the settings dialog are still and ask for nothing.
#include <gtest/gtest.h>

#include "app/tests/AppFixture.h"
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

TEST_F(VillageMotion, PlotsPulseWhileABuildingWaitsAndStopWhenPlacingEnds) {
  Start([](SaveData& data) { data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 3}, {R::Seed, 1}}).Counts); });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  ASSERT_TRUE(Village().Placing.has_value());
  EXPECT_GE(uitest::SecondsOfMotion(
                *app->Gui, [&] { Frame(); }, 5),
            5)
      << "frames keep coming while placing";
  Press(KEY_ESCAPE);
  EXPECT_FALSE(Village().Placing.has_value());
  ExpectStill("after placing");
}

}  // namespace
}  // namespace apptest
