// Appends geometry to the batch: maps local triangles through the current
// transform, and copies them into the log entry when one is recorded.
#pragma once

#include <vector>

#include "platform/Headless.h"

namespace platform {

// Solid triangles (three local vertices each) in one colour, in the atlas's batch without sampling it;
// with smooth edges (SmoothEdges.h) when the window asked for antialiasing. The log keeps the
// shape's own triangles.
void EmitSolid(const std::vector<Vector2>& triangles, Color color, headless::DrawCall* log);
// A textured quad: corners and texture coordinates in the order top-left,
// top-right, bottom-right, bottom-left.
void EmitQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint, unsigned texture,
              headless::DrawCall* log);

}  // namespace platform
