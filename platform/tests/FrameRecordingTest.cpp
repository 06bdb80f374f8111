// Which pixels a frame must redraw over the last one's picture: every pixel a
// changed triangle can touch, and, when the frame cannot be drawn in part,
// the whole frame.
#include "platform/FrameRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FrameRecording;
using platform::PixelRect;

constexpr int Width = 320, Height = 200;
constexpr Color Paper{240, 235, 220, 255}, Ink{20, 20, 20, 255}, Red{200, 40, 40, 255};

struct Box {
  float X, Y, W, H;
  Color Tint = Ink;
  unsigned Texture = 1;
};

// A frame cleared with `clear` and then the boxes, one quad each, in one draw call per texture run.
FrameRecording MakeFrame(const std::vector<Box>& boxes, Color clear = Paper, bool clearFirst = true) {
  FrameRecording frame;
  frame.Start(Width, Height, Width, Height);
  if (clearFirst) frame.Clear(clear);
  for (const Box& b : boxes) {
    const Vertex quad[4] = {{b.X, b.Y, 0, 0, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a},
                            {b.X + b.W, b.Y, 1, 0, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a},
                            {b.X + b.W, b.Y + b.H, 1, 1, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a},
                            {b.X, b.Y + b.H, 0, 1, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a}};
    const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    frame.Draw(quad, 4, indices, 6, b.Texture);
  }
  if (!clearFirst) frame.Clear(clear);
  return frame;
}

bool Covers(const std::vector<PixelRect>& region, int x, int y) {
  for (const PixelRect& r : region)
    if (x >= r.X0 && x < r.X1 && y >= r.Y0 && y < r.Y1) return true;
  return false;
}

struct Point {
  int X, Y;
};

struct RegionCase {
  std::string Name;
  std::vector<Box> Before, Now;
  std::vector<Point> Redrawn;  // pixels that must be in the region
  std::vector<Point> Kept;     // pixels that must be left as they were
};

TEST(ChangedRegion, TakesInEveryPixelAChangedTriangleTouchesAndLeavesTheRest) {
  const Box background{0, 0, Width, Height, {90, 140, 90, 255}};
  const Box a{20, 20, 40, 30}, b{200, 120, 50, 40}, c{30.5f, 25.25f, 40, 30, {0, 0, 0, 128}};
  const std::vector<RegionCase> cases = {
      {"the same frame", {background, a, b}, {background, a, b}, {}, {{40, 35}, {220, 140}, {150, 100}}},
      {"a box moves",
       {background, a, b},
       {background, Box{100, 20, 40, 30}, b},
       {{40, 35}, {20, 20}, {59, 49}, {120, 35}},
       {{220, 140}, {300, 180}}},
      {"a box vanishes", {background, a, b}, {background, b}, {{40, 35}}, {{220, 140}, {150, 100}}},
      {"a box appears on top", {background, a}, {background, a, b}, {{220, 140}}, {{40, 35}, {150, 100}}},
      {"a box changes colour", {background, a, b}, {background, Box{20, 20, 40, 30, Red}, b}, {{40, 35}}, {{220, 140}}},
      {"a box changes texture",
       {background, a, b},
       {background, Box{20, 20, 40, 30, Ink, 2}, b},
       {{40, 35}},
       {{220, 140}}},
      // The same triangles in another order: where they overlap the colour differs.
      {"two overlapping boxes swap places in the drawing order",
       {background, a, c, b},
       {background, c, a, b},
       {{45, 40}},
       {{220, 140}}},
      // Pixels 30 and 70 are partly covered; one more pixel all round is kept to spare.
      {"a translucent box off the pixel grid moves by a fraction",
       {background, c},
       {background, Box{30.75f, 25.25f, 40, 30, {0, 0, 0, 128}}},
       {{29, 40}, {30, 40}, {70, 40}, {71, 40}, {50, 24}, {50, 55}},
       {{150, 100}, {74, 40}}},
  };
  for (const RegionCase& test : cases) {
    // Tiles of one pixel: the region is exactly what the triangles can touch.
    const std::vector<PixelRect> region = ChangedRegion(MakeFrame(test.Before), MakeFrame(test.Now), 6, 1);
    for (const Point& p : test.Redrawn)
      EXPECT_TRUE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
    for (const Point& p : test.Kept) EXPECT_FALSE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
  }
}

TEST(ChangedRegion, IsTheWholeFrameWhenTheLastPictureCannotBeKept) {
  const std::vector<Box> boxes{{20, 20, 40, 30}};
  FrameRecording larger;
  larger.Start(Width, Height, 2 * Width, 2 * Height);
  larger.Clear(Paper);
  struct Case {
    std::string Name;
    FrameRecording Before, Now;
  };
  const std::vector<Case> cases = {
      {"another clear colour", MakeFrame(boxes), MakeFrame(boxes, Red)},
      {"not cleared first", MakeFrame(boxes), MakeFrame(boxes, Paper, false)},
      {"the last frame not cleared first", MakeFrame(boxes, Paper, false), MakeFrame(boxes)},
      {"another framebuffer size", MakeFrame(boxes), larger},
  };
  for (const Case& test : cases) {
    const std::vector<PixelRect> region = ChangedRegion(test.Before, test.Now);
    ASSERT_EQ(region.size(), 1u) << test.Name;
    EXPECT_EQ(region[0], (PixelRect{0, 0, test.Now.PixelWidth(), test.Now.PixelHeight()})) << test.Name;
  }
}

// Changes all over the frame come out as a few rectangles that still hold every one.
TEST(ChangedRegion, JoinsScatteredChangesIntoAtMostTheRectanglesAskedFor) {
  std::vector<Box> before, now;
  for (int i = 0; i < 12; ++i) {
    const float x = static_cast<float>(i % 4) * 80 + 5, y = static_cast<float>(i / 4) * 65 + 5;
    before.push_back({x, y, 10, 10});
    now.push_back({x + 3, y + 2, 10, 10});
  }
  const std::vector<PixelRect> region = ChangedRegion(MakeFrame(before), MakeFrame(now), 4);
  EXPECT_LE(region.size(), 4u);
  for (const Box& b : before) {
    EXPECT_TRUE(Covers(region, static_cast<int>(b.X), static_cast<int>(b.Y)));
    EXPECT_TRUE(Covers(region, static_cast<int>(b.X) + 12, static_cast<int>(b.Y) + 11));
  }
}

}  // namespace
