// A rectangle of framebuffer pixels.
#pragma once

#include <vector>

namespace platform {

// Pixels [X0, X1) x [Y0, Y1) of the framebuffer, top row 0.
struct PixelRect {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
  bool Overlaps(const PixelRect& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
  bool operator==(const PixelRect&) const = default;
};

// Joins the pair whose joint rectangle adds the least area until at most
// `maxRects` are left; a joint rectangle also takes in those it overlaps.
// The rectangles come in rows from the top, so pairs are looked for among
// neighbours in that order only (the joint one takes the first one's place).
void JoinRects(std::vector<PixelRect>& rects, int maxRects);

}  // namespace platform
