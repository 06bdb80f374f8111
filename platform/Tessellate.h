// Triangulation of the layer's shapes, in drawing coordinates. Every function
// appends whole triangles (three vertices each) to `out`.
#pragma once

#include <vector>

#include "platform/raylib.h"

namespace platform::tessellate {

using Triangles = std::vector<Vector2>;

// raylib's corner radius: roundness (clamped to 0..1) x the shorter side / 2.
float CornerRadius(Rectangle rec, float roundness);
// Segments per corner: the given count, or (below 4) enough for a smooth arc of that radius.
int CornerSegments(float radius, int segments);
// Segments for a full circle of this radius in screen pixels, so its edge stays within a quarter pixel.
int CircleSegments(float screenRadius);

void Rect(Triangles& out, Rectangle rec);
// A filled rectangle with corners of the given radius.
void RoundedRect(Triangles& out, Rectangle rec, float radius, int segments);
// The band from the rounded rectangle's edge outward by `thick`.
void RoundedRing(Triangles& out, Rectangle rec, float radius, int segments, float thick);
// The band from the rectangle's edge inward by `thick` (at most half the shorter side).
void InnerFrame(Triangles& out, Rectangle rec, float thick);
// A straight band of width `thick` centred on the segment; nothing for a point.
void Line(Triangles& out, Vector2 from, Vector2 to, float thick);
// A filled ellipse with `segments` sides.
void Ellipse(Triangles& out, Vector2 centre, float radiusX, float radiusY, int segments);
// A convex polygon given by its corners in order, as a fan.
void ConvexFan(Triangles& out, const std::vector<Vector2>& corners);

}  // namespace platform::tessellate
