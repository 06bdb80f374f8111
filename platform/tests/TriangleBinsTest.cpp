// The triangles sorted by rectangle in one pass are those that a scan of the
// whole frame for each rectangle finds, in the same order.
#include "platform/TriangleBins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::FrameRecording;
using platform::PixelRect;
using platform::TriangleBins;

constexpr int Width = 640, Height = 400;

// Quads on both sides of the grid's cell edges, one over the whole frame, and
// scattered small ones; two draw calls so that triangles of both are sorted.
FrameRecording MakeFrame() {
  FrameRecording frame;
  frame.Start(Width, Height, Width, Height);
  frame.Clear({255, 255, 255, 255});
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  const auto quad = [&](float x, float y, float w, float h) {
    const auto first = static_cast<std::uint16_t>(vertices.size());
    for (const auto& [vx, vy] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
      vertices.push_back({vx, vy, 0, 0, 10, 20, 30, 255});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
  };
  const auto flush = [&](unsigned texture) {
    frame.Draw(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
               texture);
    vertices.clear();
    indices.clear();
  };
  quad(0, 0, Width, Height);
  for (const float edge : {62.0f, 63.0f, 64.0f, 65.0f, 127.5f, 128.0f}) {
    quad(edge, edge, 1, 1);
    quad(edge - 3, 200, 3, 3);
  }
  flush(1);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(-20, Width + 20), size(0.5f, 90);
  for (int k = 0; k < 300; ++k) quad(at(random), at(random) * Height / Width, size(random), size(random));
  flush(2);
  return frame;
}

std::vector<std::uint32_t> Scanned(const FrameRecording& frame, const PixelRect& rect) {
  std::vector<std::uint32_t> found;
  for (std::size_t t = 0; t < frame.Triangles().size(); ++t)
    if (frame.Triangles()[t].Box.Overlaps(rect)) found.push_back(static_cast<std::uint32_t>(t));
  return found;
}

// Rectangles in rows of tiles, as the changed region comes: `count` of them,
// of `size` pixels, `step` apart.
std::vector<PixelRect> Rows(int count, int size, int step) {
  std::vector<PixelRect> rects;
  for (int k = 0, x = 0, y = 0; k < count; ++k, x += step) {
    if (x + size > Width) x = 0, y += step;
    rects.push_back({x, y, x + size, std::min(y + size, Height)});
  }
  return rects;
}

struct BinsCase {
  std::string Name;
  std::vector<PixelRect> Rects;
};

TEST(TriangleBins, FindsWhatAScanOfEachRectangleFinds) {
  const FrameRecording frame = MakeFrame();
  const std::vector<BinsCase> cases = {
      {"the whole frame", {{0, 0, Width, Height}}},
      {"one pixel at each side of a cell edge", {{63, 63, 64, 64}, {64, 64, 65, 65}, {127, 0, 129, 8}}},
      {"the frame's last row and column", {{Width - 1, 0, Width, Height}, {0, Height - 1, Width, Height}}},
      {"more rectangles than one word holds", Rows(96, 8, 24)},
      {"rectangles of several cells", Rows(70, 72, 80)},
  };
  TriangleBins bins;
  for (const BinsCase& c : cases) {
    bins.Fill(frame, c.Rects);
    for (std::size_t r = 0; r < c.Rects.size(); ++r)
      EXPECT_EQ(bins.Touching(r), Scanned(frame, c.Rects[r])) << c.Name << ", rectangle " << r;
  }
}

}  // namespace
