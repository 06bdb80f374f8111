/*
 * Tables of inputs and expected results for the colour helpers and the point-in-rectangle test,
 * chosen around rounding, clamping and edges. No window is opened, as these functions are called
 * on plain values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/raylib.h"

namespace {

struct BrightnessCase {
  Color In;
  float Factor;
  Color Out;
};

// Fractions are dropped, not rounded: 100 + 155 x 0.5 = 177.5 gives 177, and 40 + 215 x 0.08 =
// 57.2 gives 57.
TEST(ColorBrightness, MovesChannelsTowardWhiteOrScalesThemAndKeepsAlpha) {
  const BrightnessCase cases[] = {
      {{100, 0, 255, 77}, 0.5f, {177, 127, 255, 77}},  // toward 255 by half the distance
      {{100, 40, 200, 255}, 0.08f, {112, 57, 204, 255}},
      {{100, 40, 200, 10}, -0.5f, {50, 20, 100, 10}},  // scaled by 1 + f
      {{100, 40, 200, 255}, 0.0f, {100, 40, 200, 255}},
      {{100, 40, 200, 255}, 3.0f, {255, 255, 255, 255}},  // factors beyond ±1 are clamped
      {{100, 40, 200, 255}, -3.0f, {0, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    const Color out = ColorBrightness(c.In, c.Factor);
    EXPECT_EQ(out.r, c.Out.r) << "factor " << c.Factor;
    EXPECT_EQ(out.g, c.Out.g) << "factor " << c.Factor;
    EXPECT_EQ(out.b, c.Out.b) << "factor " << c.Factor;
    EXPECT_EQ(out.a, c.Out.a) << "factor " << c.Factor;
  }
}

// The input's alpha of 200 is replaced, not scaled: 0.45 x 255 = 114.75 gives 114, where scaling
// would give 90.
TEST(ColorAlpha, SetsAlphaFromTheClampedFraction) {
  const struct {
    float Alpha;
    unsigned char Expected;
  } cases[] = {{1.0f, 255}, {0.45f, 114}, {0.0f, 0}, {2.0f, 255}, {-1.0f, 0}, {std::nanf(""), 0}};
  for (const auto& c : cases) {
    const Color out = ColorAlpha({10, 20, 30, 200}, c.Alpha);
    EXPECT_EQ(out.a, c.Expected) << c.Alpha;
    EXPECT_EQ(out.r, 10);
    EXPECT_EQ(out.b, 30);
  }
}

TEST(CheckCollisionPointRec, IncludesTheTopLeftEdgesAndExcludesTheBottomRight) {
  // Spans x 10 to 40 and y 20 to 60, so x = 40 and y = 60 are already outside.
  const Rectangle rec{10, 20, 30, 40};
  const struct {
    Vector2 Point;
    bool Inside;
  } cases[] = {{{10, 20}, true},  {{39.9f, 59.9f}, true}, {{40, 30}, false},
               {{20, 60}, false}, {{9.9f, 30}, false},    {{20, 19.9f}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(CheckCollisionPointRec(c.Point, rec), c.Inside) << c.Point.x << ", " << c.Point.y;
}

}  // namespace
