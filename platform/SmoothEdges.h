// Antialiased solid shapes without a multisampled framebuffer: a shape's
// triangles (in screen pixels) go into the batch with their outline pulled in
// by half a pixel and a one-pixel band around it whose alpha falls from the
// shape's to zero. A pixel the edge crosses is then covered by the share of it
// that lies inside, as a box filter gives; a pixel-aligned edge stays sharp.
// Multisampling would make the driver blend every sample of every pixel drawn,
// pictures and text included, which under a software renderer doubles the
// cost of a frame.
#pragma once

#include <vector>

#include "platform/Batch.h"
#include "platform/raylib.h"

namespace platform {

// Appends the triangles (three screen points each) of one shape in `color`, with
// texture coordinates `uv`, and their smoothed edge. Edges shared by two of its
// triangles are inside the shape and get no band.
void AppendSmoothShape(Batch& batch, const std::vector<Vector2>& triangles, Vector2 uv, Color color);

}  // namespace platform
