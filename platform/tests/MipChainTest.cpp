#include <gtest/gtest.h>

#include <vector>

#include "platform/MipChain.h"
#include "platform/PreparedPicture.h"

using platform::HalfLevel;
using platform::TexelLevel;

TEST(MipChain, EachTexelIsTheRoundedMeanOfItsBlock) {
  struct Case {
    const char* Name;
    int Width, Height, Channels;
    std::vector<unsigned char> Texels;
    TexelLevel Expected;
  };
  const Case cases[] = {
      {"2x2 coverage", 2, 2, 1, {0, 255, 255, 255}, {1, 1, {191}}},  // 765 / 4 = 191.25
      {"rounds half up", 2, 2, 1, {1, 1, 1, 3}, {1, 1, {2}}},        // 6 / 4 = 1.5
      {"channels stay apart", 2, 1, 4, {10, 20, 30, 40, 50, 60, 70, 80}, {1, 1, {30, 40, 50, 60}}},
      {"4x2 to 2x1", 4, 2, 1, {0, 0, 100, 100, 0, 0, 100, 100}, {2, 1, {0, 100}}},
      // An odd edge: the last column is left out of its half-size level, the way a 2 x 2 box falls.
      {"3x1 to 1x1", 3, 1, 1, {10, 30, 200}, {1, 1, {20}}},
      {"1x1 stays 1x1", 1, 1, 1, {77}, {1, 1, {77}}},
      {"a column halves its height only", 1, 4, 1, {0, 4, 8, 8}, {1, 2, {2, 8}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HalfLevel(c.Texels.data(), c.Width, c.Height, c.Channels), c.Expected) << c.Name;
}

// A level left out that the filter would still read draws the picture blurred
// (or wrong); one kept that it never reads costs memory for nothing.
TEST(MipChain, LevelsNeverSampledFollowTheLargerRatioOfTexelsToPixels) {
  const struct {
    const char* Name;
    int Width, Height;
    float DrawnWidth, DrawnHeight;
    int LeftOut;
  } cases[] = {
      {"the meadow at 1280 x 800", 1960, 1456, 784, 582.4f, 1},
      {"the meadow at 1600 x 1000: level 0 is read", 1960, 1456, 980, 728, 0},
      {"the meadow at 1920 x 1200", 1960, 1456, 1176, 873.6f, 0},
      {"a building on its plot at 1280 x 800", 512, 512, 91.2f, 94.4f, 2},
      {"squeezed one way: the larger ratio decides", 512, 512, 200, 60, 3},
      {"just short of half: the next level still weighs", 512, 512, 257, 257, 0},
      {"magnified", 256, 256, 1000, 1000, 0},
      {"a speck keeps the last level", 8, 6, 0.01f, 0.01f, 3},
      {"drawn at no size", 512, 512, 0, 0, 0},
      {"no picture", 0, 0, 10, 10, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::LevelsNeverSampled(c.Width, c.Height, c.DrawnWidth, c.DrawnHeight), c.LeftOut) << c.Name;
}

TEST(MipChain, AreaScaledTexelsAreTheMeanOfTheAreaTheyCover) {
  struct Case {
    const char* Name;
    int Width, Height, ToWidth, ToHeight;
    std::vector<unsigned char> Texels;
    TexelLevel Expected;
  };
  const Case cases[] = {
      // Three texels into two: each takes one whole and half of the middle one.
      {"3 to 2", 3, 1, 2, 1, {0, 90, 180}, {2, 1, {30, 150}}},
      {"both ways", 3, 3, 2, 2, {0, 90, 180, 0, 90, 180, 0, 90, 180}, {2, 2, {30, 150, 30, 150}}},
      {"never larger than the texels", 2, 1, 5, 1, {10, 20}, {2, 1, {10, 20}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::AreaScaled(c.Texels.data(), c.Width, c.Height, 1, c.ToWidth, c.ToHeight), c.Expected) << c.Name;
  // At half the size it is the 2 x 2 mean, rounded alike.
  const std::vector<unsigned char> block = {0, 255, 255, 255, 1, 1, 1, 3, 7, 9, 200, 100, 4, 4, 4, 5};
  EXPECT_EQ(platform::AreaScaled(block.data(), 4, 4, 1, 2, 2), HalfLevel(block.data(), 4, 4, 1));
}

// Held too small, a picture is drawn blurred; held too large, it costs memory
// for nothing; a size that moves with every pixel of the window reloads it all the time.
TEST(MipChain, HeldSizeFollowsTheDrawnSizeInSixteenthsOfTheLevelSampled) {
  const struct {
    const char* Name;
    int Width, Height;
    float DrawnWidth, DrawnHeight;
    platform::PictureSize Held;
  } cases[] = {
      {"the meadow at 1280 x 800", 1960, 1456, 784, 582.4f, {796, 592}},
      {"the meadow at 1600 x 1000: its second level", 1960, 1456, 980, 728, {980, 728}},
      {"the meadow at 1920 x 1200", 1960, 1456, 1176, 873.6f, {1225, 910}},
      {"the meadow magnified", 1960, 1456, 2205, 1638, {1960, 1456}},
      {"the table at 1280 x 800", 2400, 1500, 1280, 800, {1350, 844}},
      {"a hair larger: still served", 2400, 1500, 1282, 801, {1350, 844}},
      {"a building on its plot", 512, 512, 91.2f, 94.4f, {96, 96}},
      {"drawn at no size", 512, 512, 0, 0, {512, 512}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::HeldSize(c.Width, c.Height, {c.DrawnWidth, c.DrawnHeight}), c.Held) << c.Name;
  for (const auto& c : cases) {
    const platform::PictureSize held = platform::HeldSize(c.Width, c.Height, {c.DrawnWidth, c.DrawnHeight});
    EXPECT_EQ(platform::HeldSize(c.Width, c.Height, {static_cast<float>(held.Width), static_cast<float>(held.Height)}),
              held)
        << c.Name << ": asked again at the size held";
  }
}
