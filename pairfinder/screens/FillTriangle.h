// A filled triangle whose corners may come in either turning direction.
#pragma once

#include "platform/raylib.h"

namespace pairfinder {

// Draws the triangle a, b, c; the corners are put in the counter-clockwise order
// that raylib's triangle fill expects.
void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour);

}  // namespace pairfinder
