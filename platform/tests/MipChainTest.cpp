#include <gtest/gtest.h>

#include <vector>

#include "platform/MipChain.h"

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
