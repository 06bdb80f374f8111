// Which pixels a frame must redraw over the last one's picture: every pixel a
// changed triangle can touch, and, when the frame cannot be drawn in part,
// the whole frame.
#include "platform/FrameRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// Runs of changed tiles in rows above each other become rectangles only where
// they have the same width: a run that starts where the one above starts but
// is wider or narrower keeps every one of its tiles.
TEST(ChangedRegion, StackedRunsOfDifferentWidthsKeepEveryTile) {
  struct Case {
    std::string Name;
    std::vector<Box> Changed;
  };
  const std::vector<Case> cases = {
      {"a wider run below", {{0, 0, 64, 16}, {0, 16, 160, 16}}},
      {"a narrower run below", {{0, 0, 160, 16}, {0, 16, 64, 16}}},
      {"the same width, then wider, then narrower", {{32, 0, 64, 32}, {32, 32, 128, 16}, {32, 48, 16, 32}}},
      {"same right edge, different left edges", {{96, 0, 64, 16}, {16, 16, 144, 16}}},
  };
  for (const Case& test : cases) {
    const std::vector<PixelRect> region = ChangedRegion(MakeFrame({}), MakeFrame(test.Changed), 6, 16);
    for (const Box& b : test.Changed)
      for (int y = static_cast<int>(b.Y); y < static_cast<int>(b.Y + b.H); y += 3)
        for (int x = static_cast<int>(b.X); x < static_cast<int>(b.X + b.W); x += 3)
          EXPECT_TRUE(Covers(region, x, y)) << test.Name << ": " << x << ", " << y;
  }
}

// Frames that share a beginning or an end with the last one, or draw a
// triangle more than once: the common beginning and end are never counted
// twice, and every triangle drawn a different number of times is redrawn.
TEST(ChangedRegion, FramesThatExtendOrRepeatTheLastOneAreComparedWithoutOverlap) {
  const Box a{10, 10, 30, 30}, b{100, 10, 30, 30}, c{200, 100, 40, 40, {0, 0, 0, 100}};
  struct Case {
    std::string Name;
    std::vector<Box> Before, Now;
    std::vector<Point> Redrawn, Kept;
  };
  const std::vector<Case> cases = {
      {"the whole last frame, then more ending with its last triangle",
       {a, b},
       {a, b, c, b},
       {{220, 120}, {115, 25}},
       {{25, 25}}},
      {"the first triangle, then the whole last frame", {a, b}, {a, a, b}, {{25, 25}}, {{115, 25}}},
      {"the last frame without its repeated end", {a, b, c, b}, {a, b}, {{220, 120}, {115, 25}}, {{25, 25}}},
      {"a translucent triangle drawn once more", {a, c}, {a, c, c}, {{220, 120}}, {{25, 25}}},
      {"a translucent triangle drawn once less", {a, c, c}, {a, c}, {{220, 120}}, {{25, 25}}},
      {"the same frame twice over", {a, b, a, b}, {a, b, a, b}, {}, {{25, 25}, {115, 25}}},
      {"the order of two far apart boxes reversed", {a, b, c}, {b, a, c}, {}, {{220, 120}}},
  };
  for (const Case& test : cases) {
    std::vector<PixelRect> region;
    ASSERT_NO_THROW(region = ChangedRegion(MakeFrame(test.Before), MakeFrame(test.Now), 6, 1)) << test.Name;
    for (const Point& p : test.Redrawn)
      EXPECT_TRUE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
    for (const Point& p : test.Kept) EXPECT_FALSE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
  }
}

// The colour of each pixel of a frame of whole-pixel boxes over its clear,
// blended in drawing order (premultiplied, as the window blends).
// A frame cleared and then drawn in calls of several boxes each.
FrameRecording MakeCalls(const std::vector<std::vector<Box>>& calls) {
  FrameRecording frame;
  frame.Start(Width, Height, Width, Height);
  frame.Clear(Paper);
  for (const std::vector<Box>& boxes : calls) {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Box& b : boxes) {
      const auto first = static_cast<std::uint16_t>(vertices.size());
      for (const auto& [x, y] : {std::pair{b.X, b.Y}, {b.X + b.W, b.Y}, {b.X + b.W, b.Y + b.H}, {b.X, b.Y + b.H}})
        vertices.push_back({x, y, 0, 0, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a});
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    frame.Draw(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
               boxes.empty() ? 1 : boxes[0].Texture);
  }
  return frame;
}

// The boxes in calls of `perCall` each, in order.
FrameRecording MakeGrouped(const std::vector<Box>& boxes, std::size_t perCall) {
  std::vector<std::vector<Box>> calls;
  for (std::size_t i = 0; i < boxes.size(); i += perCall)
    calls.emplace_back(boxes.begin() + static_cast<std::ptrdiff_t>(i),
                       boxes.begin() + static_cast<std::ptrdiff_t>(std::min(boxes.size(), i + perCall)));
  return MakeCalls(calls);
}

std::vector<Color> Composite(const std::vector<Box>& boxes) {
  std::vector<Color> pixels(static_cast<std::size_t>(Width) * Height, Paper);
  for (const Box& b : boxes)
    for (int y = std::max(0, static_cast<int>(b.Y)); y < std::min(Height, static_cast<int>(b.Y + b.H)); ++y)
      for (int x = std::max(0, static_cast<int>(b.X)); x < std::min(Width, static_cast<int>(b.X + b.W)); ++x) {
        Color& p = pixels[static_cast<std::size_t>(y) * Width + x];
        const auto blend = [&](unsigned char under, unsigned char over) {
          return static_cast<unsigned char>((over * b.Tint.a + under * (255 - b.Tint.a)) / 255);
        };
        p = {blend(p.r, b.Tint.r), blend(p.g, b.Tint.g), blend(p.b, b.Tint.b), 255};
      }
  return pixels;
}

// Random edits of a recorded frame (boxes moved, recoloured, removed, added,
// drawn twice or moved in the drawing order): every pixel whose colour the
// edits changed lies inside the region, with tiles of one pixel and of the
// window's size, the boxes drawn one a call or several (where a frame of as
// many calls as the last is compared call by call).
TEST(ChangedRegion, EveryPixelRandomEditsChangeIsInsideTheRegion) {
  std::mt19937 random(29);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto randomBox = [&] {
    const Color tints[] = {Ink, Red, {0, 0, 0, 128}, {40, 80, 200, 90}};
    return Box{static_cast<float>(between(-10, Width - 10)),
               static_cast<float>(between(-10, Height - 10)),
               static_cast<float>(between(1, 90)),
               static_cast<float>(between(1, 70)),
               tints[between(0, 3)],
               static_cast<unsigned>(between(1, 2))};
  };
  for (int round = 0; round < 150; ++round) {
    std::vector<Box> before;
    for (int i = between(0, 30); i > 0; --i) before.push_back(randomBox());
    std::vector<Box> now = before;
    for (int edit = between(1, 4); edit > 0; --edit) {
      const auto at = [&] { return static_cast<std::size_t>(between(0, static_cast<int>(now.size()) - 1)); };
      switch (now.empty() ? 3 : between(0, 5)) {
        case 0: now[at()].X += static_cast<float>(between(-20, 20)); break;
        case 1: now[at()].Tint = Red; break;
        case 2: now.erase(now.begin() + static_cast<std::ptrdiff_t>(at())); break;
        case 3: now.insert(now.begin() + (now.empty() ? 0 : static_cast<std::ptrdiff_t>(at())), randomBox()); break;
        case 4: now.insert(now.begin() + static_cast<std::ptrdiff_t>(at()), now[at()]); break;
        default: {
          const std::size_t from = at(), to = at();
          const Box moved = now[from];
          now.erase(now.begin() + static_cast<std::ptrdiff_t>(from));
          now.insert(now.begin() + static_cast<std::ptrdiff_t>(std::min(to, now.size())), moved);
        }
      }
    }
    // Texture numbers do not change a pixel here; drawn on screen they would.
    const std::vector<Color> was = Composite(before), is = Composite(now);
    for (const auto& [tile, perCall] : {std::pair{1, 1}, {16, 1}, {1, 5}, {16, 3}}) {
      const std::vector<PixelRect> region =
          perCall == 1 ? ChangedRegion(MakeFrame(before), MakeFrame(now), 6, tile)
                       : ChangedRegion(MakeGrouped(before, perCall), MakeGrouped(now, perCall), 6, tile);
      int outside = 0;
      for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
          const Color p = was[static_cast<std::size_t>(y) * Width + x], q = is[static_cast<std::size_t>(y) * Width + x];
          if ((p.r != q.r || p.g != q.g || p.b != q.b) && !Covers(region, x, y)) ++outside;
        }
      EXPECT_EQ(outside, 0) << "round " << round << ", tiles of " << tile << ", " << perCall << " boxes a call";
      if (outside) return;
    }
  }
}

}  // namespace

// A rectangle repainted under an opaque quad that covers all of it starts
// with that quad: only an upright quad of full alpha, solid or of an opaque
// texture, and covering every pixel of the rectangle, hides what is below.
TEST(HidesAllOf, OnlyAnOpaqueUprightQuadOverTheWholeRectangle) {
  constexpr unsigned OpaqueTexture = 2, TranslucentTexture = 3;
  std::vector<bool> opaque(4, false);
  opaque[OpaqueTexture] = true;
  const PixelRect rect{40, 30, 80, 60};
  const auto quad = [](float x0, float y0, float x1, float y1, float u, unsigned char alpha) {
    return std::vector<Vertex>{{x0, y0, u, 0, 255, 255, 255, alpha},
                               {x1, y0, u, 0, 255, 255, 255, alpha},
                               {x1, y1, u, 1, 255, 255, 255, alpha},
                               {x0, y1, u, 1, 255, 255, 255, alpha}};
  };
  struct Case {
    std::string Name;
    std::vector<Vertex> Corners;
    unsigned Texture;
    bool Hides;
  };
  const std::vector<Case> cases = {
      {"an opaque picture over all of it", quad(10, 10, 200, 100, 0, 255), OpaqueTexture, true},
      {"a solid opaque quad exactly over it", quad(40, 30, 80, 60, SolidU, 255), TranslucentTexture, true},
      {"a picture with translucent texels", quad(10, 10, 200, 100, 0, 255), TranslucentTexture, false},
      {"an opaque picture tinted translucent", quad(10, 10, 200, 100, 0, 254), OpaqueTexture, false},
      {"an opaque picture short of its last column", quad(10, 10, 79.5f, 100, 0, 255), OpaqueTexture, false},
      {"an opaque picture short of its first row", quad(10, 30.5f, 200, 100, 0, 255), OpaqueTexture, false},
      {"an opaque picture turned",
       {{100, 0, 0, 0, 255, 255, 255, 255},
        {200, 100, 1, 0, 255, 255, 255, 255},
        {100, 200, 1, 1, 255, 255, 255, 255},
        {0, 100, 0, 1, 255, 255, 255, 255}},
       OpaqueTexture,
       false},
  };
  for (const Case& test : cases) {
    FrameRecording frame;
    frame.Start(Width, Height, Width, Height);
    frame.Clear(Paper);
    const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    frame.Draw(test.Corners.data(), 4, indices, 6, test.Texture);
    EXPECT_EQ(frame.HidesAllOf(0, rect, opaque), test.Hides) << test.Name;
  }
  // Two triangles of different quads are not one quad, even where they would fit.
  FrameRecording frame;
  frame.Start(Width, Height, Width, Height);
  const std::vector<Vertex> corners = quad(10, 10, 200, 100, 0, 255);
  const std::uint16_t first[3] = {0, 1, 2}, second[3] = {0, 2, 3};
  frame.Draw(corners.data(), 4, first, 3, OpaqueTexture);
  frame.Draw(corners.data(), 4, second, 3, OpaqueTexture);
  EXPECT_FALSE(frame.HidesAllOf(0, rect, opaque)) << "triangles of two draw calls";
}

// A recording keeps the room of frames like the last, but gives back what a
// far larger frame once needed (a game's board, left for the village).
TEST(FrameRecording, GivesBackTheRoomOfAFarLargerFrame) {
  std::vector<Box> many;
  for (int i = 0; i < 20000; ++i) many.push_back({static_cast<float>(i % 300), static_cast<float>(i / 300), 4, 4});
  FrameRecording frame = MakeFrame(many);
  frame.Triangles();
  const std::size_t large = frame.Vertices().capacity();
  const Vertex quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  frame.Start(Width, Height, Width, Height);  // after the large frame its room is kept for one like it
  frame.Clear(Paper);
  frame.Draw(quad, 4, indices, 6, 1);
  EXPECT_EQ(frame.Vertices().capacity(), large);
  frame.Start(Width, Height, Width, Height);  // after a small frame it goes
  EXPECT_LT(frame.Vertices().capacity(), large / 100);
  EXPECT_LT(frame.Indices().capacity() * sizeof(std::uint16_t), 64u << 10);
  EXPECT_LT(frame.Triangles().capacity() * sizeof(FrameRecording::Triangle), 64u << 10);
}

// Calls alike at the start and at the end of two frames are matched by their
// bytes and their triangles taken from the last frame: the triangles are those
// the frame would index itself (of the right call numbers when calls are added
// or removed; a call alike between changed ones too), and a change at the
// very first or last triangle still shows.
TEST(ChangedRegion, CallsSharedWithTheLastFrameKeepTheirTrianglesAndChangesAtTheEdges) {
  const Box a{10, 10, 20, 20}, b{60, 10, 20, 20}, c{110, 10, 20, 20}, d{160, 100, 20, 20}, e{220, 100, 20, 20};
  const Box moved{10, 150, 20, 20};
  const std::vector<std::vector<Box>> before = {{a, b}, {c}, {d, e}};
  struct Case {
    std::string Name;
    std::vector<std::vector<Box>> Now;
    std::vector<Point> Redrawn, Kept;
  };
  const std::vector<Case> cases = {
      {"the very first triangle's box moves", {{moved, b}, {c}, {d, e}}, {{20, 20}, {20, 160}}, {{70, 20}, {230, 110}}},
      {"the very last triangle's box moves",
       {{a, b}, {c}, {d, moved}},
       {{230, 110}, {20, 160}},
       {{20, 20}, {170, 110}}},
      {"a call added at the start", {{moved}, {a, b}, {c}, {d, e}}, {{20, 160}}, {{20, 20}, {230, 110}}},
      {"the first call gone", {{c}, {d, e}}, {{20, 20}, {70, 20}}, {{120, 20}, {230, 110}}},
      {"a call added at the end", {{a, b}, {c}, {d, e}, {moved}}, {{20, 160}}, {{20, 20}, {230, 110}}},
      {"the last call gone", {{a, b}, {c}}, {{170, 110}, {230, 110}}, {{20, 20}, {120, 20}}},
      {"a box more at the end of the last call", {{a, b}, {c}, {d, e, moved}}, {{20, 160}}, {{20, 20}, {230, 110}}},
      {"the first and the last call change around one alike",
       {{a, moved}, {c}, {Box{160, 150, 20, 20}, e}},
       {{70, 20}, {170, 110}, {170, 160}},
       {{20, 20}, {120, 20}, {230, 110}}},
      {"the middle call's box moves", {{a, b}, {moved}, {d, e}}, {{120, 20}, {20, 160}}, {{20, 20}, {230, 110}}},
  };
  for (const Case& test : cases) {
    const FrameRecording last = MakeCalls(before), now = MakeCalls(test.Now);
    const std::vector<PixelRect> region = ChangedRegion(last, now, 6, 1);
    for (const Point& p : test.Redrawn)
      EXPECT_TRUE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
    for (const Point& p : test.Kept) EXPECT_FALSE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
    const auto& taken = now.Triangles();
    const FrameRecording indexedAlone = MakeCalls(test.Now);
    const auto& own = indexedAlone.Triangles();
    ASSERT_EQ(taken.size(), own.size()) << test.Name;
    for (std::size_t t = 0; t < own.size(); ++t) {
      EXPECT_EQ(taken[t].Hash, own[t].Hash) << test.Name << ", triangle " << t;
      EXPECT_EQ(taken[t].Box, own[t].Box) << test.Name << ", triangle " << t;
      EXPECT_EQ(taken[t].Call, own[t].Call) << test.Name << ", triangle " << t;
    }
  }
}

namespace {

// A call of boxes of which only those listed in `Drawn` are indexed (all when it is empty).
struct IndexedCall {
  std::vector<Box> Boxes;
  std::vector<std::size_t> Drawn = {};
};

FrameRecording MakeIndexed(const std::vector<IndexedCall>& calls) {
  FrameRecording frame;
  frame.Start(Width, Height, Width, Height);
  frame.Clear(Paper);
  for (const IndexedCall& call : calls) {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Box& b : call.Boxes)
      for (const auto& [x, y] : {std::pair{b.X, b.Y}, {b.X + b.W, b.Y}, {b.X + b.W, b.Y + b.H}, {b.X, b.Y + b.H}})
        vertices.push_back({x, y, 0, 0, b.Tint.r, b.Tint.g, b.Tint.b, b.Tint.a});
    std::vector<std::size_t> drawn = call.Drawn;
    if (drawn.empty())
      for (std::size_t i = 0; i < call.Boxes.size(); ++i) drawn.push_back(i);
    for (const std::size_t box : drawn)
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(4 * box + corner));
    frame.Draw(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), 1);
  }
  return frame;
}

}  // namespace

// Frames of as many calls as the last are compared call by call, each
// trimmed of the triangles alike at its start and end: a change at a call's
// first or last triangle, a call grown or shrunk, and indices changed over
// the same vertices all show, and only there.
TEST(ChangedRegion, CallsInTheirPlacesShowChangesAtTheirEdgesAndInTheirIndices) {
  // Three calls of 20 boxes in rows, box i of call c centred on (15 + 15 i, 15 + 40 c).
  const auto row = [](int call) {
    std::vector<Box> boxes;
    for (int i = 0; i < 20; ++i) boxes.push_back({10.0f + 15.0f * i, 10.0f + 40.0f * call, 10, 10});
    return boxes;
  };
  const Box moved{10, 170, 10, 10};  // centred on (15, 175)
  const std::vector<IndexedCall> before = {{row(0)}, {row(1)}, {row(2)}};
  const auto withMiddle = [&](std::vector<Box> boxes, std::vector<std::size_t> drawn = {}) {
    return std::vector<IndexedCall>{{row(0)}, {std::move(boxes), std::move(drawn)}, {row(2)}};
  };
  std::vector<Box> firstMoved = row(1), lastMoved = row(1), grown = row(1), shrunk = row(1), spare = row(1);
  firstMoved.front() = moved;
  lastMoved.back() = moved;
  grown.push_back(moved);
  shrunk.erase(shrunk.begin());
  spare.push_back(moved);
  std::vector<std::size_t> allButLast;
  for (std::size_t i = 0; i < 19; ++i) allButLast.push_back(i);
  std::vector<std::size_t> lastToSpare = allButLast;
  lastToSpare.push_back(20);
  allButLast.push_back(19);
  struct Case {
    std::string Name;
    std::vector<IndexedCall> Before, Now;
    std::vector<Point> Redrawn, Kept;
  };
  const std::vector<Case> cases = {
      {"a call's first box moves",
       before,
       withMiddle(firstMoved),
       {{15, 55}, {15, 175}},
       {{30, 55}, {15, 15}, {15, 95}}},
      {"a call's last box moves", before, withMiddle(lastMoved), {{300, 55}, {15, 175}}, {{285, 55}, {300, 95}}},
      {"a call grows by a box at its end", before, withMiddle(grown), {{15, 175}}, {{300, 55}, {15, 55}, {15, 95}}},
      {"a call loses its first box", before, withMiddle(shrunk), {{15, 55}}, {{30, 55}, {300, 55}, {15, 15}, {15, 95}}},
      {"a call's last quad indexes other vertices of the same call",
       withMiddle(spare, allButLast),
       withMiddle(spare, lastToSpare),
       {{300, 55}, {15, 175}},
       {{285, 55}, {15, 55}, {300, 95}}},
  };
  for (const Case& test : cases) {
    const std::vector<PixelRect> region = ChangedRegion(MakeIndexed(test.Before), MakeIndexed(test.Now), 96, 1);
    for (const Point& p : test.Redrawn)
      EXPECT_TRUE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
    for (const Point& p : test.Kept) EXPECT_FALSE(Covers(region, p.X, p.Y)) << test.Name << ": " << p.X << ", " << p.Y;
  }
}
