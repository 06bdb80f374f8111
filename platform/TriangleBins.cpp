/*
 * Works in two passes over a grid of bit sets: rectangles set their bits in the cells they cover,
 * then each triangle gathers the bits of its own cells and runs the exact overlap test on those
 * candidates. The grid is rebuilt by every Fill, while the result lists are reused.
 */
#include "platform/TriangleBins.h"

#include <algorithm>
#include <bit>

namespace platform {

void TriangleBins::Fill(const FrameRecording& frame, const std::vector<PixelRect>& rects) {
  const auto& triangles = frame.Triangles();
  // Each list keeps its room for frames alike, unless it is far more than
  // the last frame needed (a large board left for a small screen).
  if (touching_.size() < rects.size()) touching_.resize(rects.size());
  // Runs over all lists, also those past rects.size(), so none keeps triangles of an earlier
  // frame.
  for (std::vector<std::uint32_t>& list : touching_) {
    constexpr std::size_t KeptBytes = 64 << 10;
    // size() is still the last fill's count here: room for 20000 entries (over 64 KiB) with 3000
    // used is given back.
    if (list.capacity() * sizeof(std::uint32_t) > KeptBytes && list.capacity() > 4 * list.size())
      std::vector<std::uint32_t>().swap(list);
    else
      list.clear();
  }
  if (rects.empty()) return;
  // Rounds up so that a partial cell at the edge counts: 1080 rows of pixels need 17 rows of
  // cells.
  columns_ = std::max(1, (frame.PixelWidth() + (1 << CellShift) - 1) >> CellShift);
  rows_ = std::max(1, (frame.PixelHeight() + (1 << CellShift) - 1) >> CellShift);
  words_ = (rects.size() + 63) / 64;
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) * words_, 0);
  // The first word of a cell's set.
  const auto cellAt = [&](int row, int column) {
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)) *
           words_;
  };
  near_.resize(words_);
  // The cells a rectangle or a box covers, clamped to the grid.
  const auto cellSpan = [&](const PixelRect& box, int& c0, int& r0, int& c1, int& r1) {
    c0 = std::clamp(box.X0 >> CellShift, 0, columns_ - 1);
    r0 = std::clamp(box.Y0 >> CellShift, 0, rows_ - 1);
    // X1 - 1 is the last pixel covered, so a box ending at 64 stays in column 0.
    c1 = std::clamp((box.X1 - 1) >> CellShift, 0, columns_ - 1);
    r1 = std::clamp((box.Y1 - 1) >> CellShift, 0, rows_ - 1);
  };
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  // Rectangle 70 is bit 6 of word 1 in each cell it covers.
  for (std::size_t r = 0; r < rects.size(); ++r) {
    if (rects[r].Empty()) continue;
    cellSpan(rects[r], c0, r0, c1, r1);
    for (int row = r0; row <= r1; ++row)
      for (int column = c0; column <= c1; ++column)
        cells_[cellAt(row, column) + r / 64] |= std::uint64_t{1} << (r % 64);
  }
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const PixelRect& box = triangles[t].Box;
    if (box.Empty()) continue;
    cellSpan(box, c0, r0, c1, r1);
    // Gathering into one set first lists a triangle once per rectangle, however many cells they
    // share.
    std::fill(near_.begin(), near_.end(), 0);
    for (int row = r0; row <= r1; ++row)
      for (int column = c0; column <= c1; ++column) {
        const std::uint64_t* cell = cells_.data() + cellAt(row, column);
        for (std::size_t w = 0; w < words_; ++w) near_[w] |= cell[w];
      }
    // Each round takes the lowest set bit and clears it with bits & (bits - 1).
    for (std::size_t w = 0; w < words_; ++w)
      for (std::uint64_t bits = near_[w]; bits != 0; bits &= bits - 1) {
        const std::size_t r = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        // Sharing a cell does not mean overlapping. Pushing in order of `t` keeps the drawing
        // order.
        if (box.Overlaps(rects[r])) touching_[r].push_back(static_cast<std::uint32_t>(t));
      }
  }
}

}  // namespace platform
