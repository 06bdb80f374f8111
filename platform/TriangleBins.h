// The triangles of a frame that can touch each of a few rectangles, found in
// one pass over the frame: the rectangles are entered in a coarse grid of
// cells, and each triangle is tested only against the rectangles that share
// a cell with its box. A partial redraw of many rectangles so reads the
// recording once, not once a rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameRecording.h"
#include "platform/PixelRect.h"

namespace platform {

class TriangleBins {
 public:
  // Sorts the triangles of `frame` by the `rects` their boxes overlap; the
  // rectangles lie within the frame's pixels.
  void Fill(const FrameRecording& frame, const std::vector<PixelRect>& rects);
  // The triangles whose boxes overlap rectangle `r`, in drawing order.
  const std::vector<std::uint32_t>& Touching(std::size_t r) const { return touching_[r]; }

 private:
  static constexpr int CellShift = 6;  // cells of 64 x 64 pixels
  int columns_ = 0, rows_ = 0;
  std::size_t words_ = 0;  // of each cell's set of rectangles, 64 a word
  std::vector<std::uint64_t> cells_;
  std::vector<std::uint64_t> near_;  // the rectangles sharing a cell with one triangle's box
  std::vector<std::vector<std::uint32_t>> touching_;
};

}  // namespace platform
