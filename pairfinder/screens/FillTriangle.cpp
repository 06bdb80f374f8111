/*
 * Swaps two corners when their cross product shows a clockwise turn on screen, where y points
 * down.
 */
#include "pairfinder/screens/FillTriangle.h"

#include <utility>

namespace pairfinder {

void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
  const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (cross > 0) std::swap(b, c);
  DrawTriangle(a, b, c, colour);
}

}  // namespace pairfinder
