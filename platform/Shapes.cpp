// raylib's shape calls: each tessellates its shape, logs it and queues it in the batch.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/DrawLog.h"
#include "platform/Emit.h"
#include "platform/Layer.h"
#include "platform/Tessellate.h"
#include "platform/raylib.h"

namespace tess = platform::tessellate;
using headless::DrawKind;

namespace {

// All the shapes here fill this one list, and each call empties it, so a shape must be passed to
// Finish before the next one asks for the list. A reference kept from an earlier call sees the new
// shape's points.
tess::Triangles& Scratch() {
  static tess::Triangles triangles;
  triangles.clear();
  return triangles;
}

// Reads the first point before the loop, so the list must hold at least one. Points (10, 40) and
// (30, 20) give {10, 20, 20, 20}; a level line gives a height of zero.
Rectangle BoundsOf(std::initializer_list<Vector2> points) {
  float minX = points.begin()->x, maxX = minX, minY = points.begin()->y, maxY = minY;
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// Draws prepared triangles and completes their log entry.
void Finish(const tess::Triangles& triangles, Color color, headless::DrawCall* log) {
  // The entry is null when there is nothing to log. EmitSolid receives it as well, so it is
  // completed only afterwards.
  platform::EmitSolid(triangles, color, log);
  if (log) platform::FinishRecord(*log);
}

// A corner's segments as asked; with smoothed edges no more than keep it within
// a quarter pixel of the arc on screen: the edge band hides finer facets, and
// every segment more is points for the smoothing to offset.
int SegmentsForCorner(float radius, int segments) {
  const int asked = tess::CornerSegments(radius, segments);
  if (!platform::Layer().SmoothEdges) return asked;
  // The radius is scaled to screen size first, and the minimum means smoothing can only lower the
  // count: if the screen radius needs 6 segments, a request for 16 becomes 6 and a request for 4
  // stays 4.
  return std::min(asked, tess::CornerSegments(radius * platform::Layer().Matrix.Current().Scale(), 0));
}

// Counts segments for the size on screen, so a radius of 10 under a scale of 3 is divided as
// finely as a radius of 30 unscaled.
int SegmentsForCircle(float radius) {
  return tess::CircleSegments(radius * platform::Layer().Matrix.Current().Scale());
}

}  // namespace

void DrawRectangleRec(Rectangle rec, Color color) {
  auto* log = platform::Record(DrawKind::Rectangle, rec, color);
  auto& triangles = Scratch();
  // A rectangle without a positive width and height adds no triangles, yet it is still logged and
  // its entry completed.
  if (rec.width > 0 && rec.height > 0) tess::Rect(triangles, rec);
  Finish(triangles, color, log);
}

void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color) {
  auto* log = platform::Record(DrawKind::RoundedRectangle, rec, color);
  const float radius = tess::CornerRadius(rec, roundness);
  if (log) {
    // The log keeps the caller's roundness and segment count, not the radius and possibly lower
    // count that are drawn.
    log->Roundness = roundness;
    log->Segments = segments;
  }
  auto& triangles = Scratch();
  if (rec.width > 0 && rec.height > 0) tess::RoundedRect(triangles, rec, radius, SegmentsForCorner(radius, segments));
  Finish(triangles, color, log);
}

void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int segments, float lineThick, Color color) {
  auto* log = platform::Record(DrawKind::RoundedOutline, rec, color);
  const float radius = tess::CornerRadius(rec, roundness);
  if (log) {
    log->Roundness = roundness;
    log->Segments = segments;
    log->Thickness = lineThick;
  }
  auto& triangles = Scratch();
  if (rec.width > 0 && rec.height > 0)
    tess::RoundedRing(triangles, rec, radius, SegmentsForCorner(radius, segments), lineThick);
  Finish(triangles, color, log);
}

void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color) {
  DrawRectangleRoundedLinesEx(rec, roundness, segments, 1, color);
}

void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color) {
  auto* log = platform::Record(DrawKind::Outline, rec, color);
  if (log) log->Thickness = lineThick;
  auto& triangles = Scratch();
  tess::InnerFrame(triangles, rec, lineThick);
  Finish(triangles, color, log);
}

void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color) {
  // The logged bounds span the end points only: a line from (5, 10) to (25, 10) logs {5, 10, 20,
  // 0}, whatever its thickness, which is logged on its own.
  auto* log = platform::Record(DrawKind::Line, BoundsOf({startPos, endPos}), color);
  if (log) {
    log->Points = {startPos, endPos};
    log->Thickness = thick;
  }
  auto& triangles = Scratch();
  tess::Line(triangles, startPos, endPos, thick);
  Finish(triangles, color, log);
}

namespace {

// Circles and ellipses share this path; the kind only affects the log. Centre (50, 40) with radii
// 20 and 10 logs the box {30, 30, 40, 20}.
void EllipseShape(DrawKind kind, Vector2 centre, float radiusX, float radiusY, Color color) {
  auto* log = platform::Record(kind, {centre.x - radiusX, centre.y - radiusY, 2 * radiusX, 2 * radiusY}, color);
  if (log) {
    log->Points = {centre};
    // Only the horizontal radius goes here; the vertical one is half the logged box's height.
    log->Size = radiusX;
  }
  auto& triangles = Scratch();
  // The larger radius sets the segment count, so the longer axis of a flat ellipse does not turn
  // coarse.
  if (radiusX > 0 && radiusY > 0)
    tess::Ellipse(triangles, centre, radiusX, radiusY, SegmentsForCircle(std::max(radiusX, radiusY)));
  Finish(triangles, color, log);
}

}  // namespace

void DrawCircleV(Vector2 center, float radius, Color color) {
  EllipseShape(DrawKind::Circle, center, radius, radius, color);
}

void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color) {
  EllipseShape(DrawKind::Ellipse, {static_cast<float>(centerX), static_cast<float>(centerY)}, radiusH, radiusV, color);
}

void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color) {
  auto* log = platform::Record(DrawKind::Triangle, BoundsOf({v1, v2, v3}), color);
  if (log) log->Points = {v1, v2, v3};
  auto& triangles = Scratch();
  triangles.push_back(v1);
  triangles.push_back(v2);
  triangles.push_back(v3);
  Finish(triangles, color, log);
}

void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color) {
  // Fewer than three sides become a triangle, and the log shows the raised count.
  sides = std::max(sides, 3);
  std::vector<Vector2> corners;
  for (int i = 0; i < sides; ++i) {
    // The first corner lies at the rotation itself, in degrees, and the rest follow at equal
    // steps: four sides turned by 45 give 45, 135, 225 and 315.
    const float a =
        (rotation + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * std::numbers::pi_v<float> / 180;
    corners.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
  }
  // The logged box is that of the circle through the corners, not of the corners: that square with
  // radius 10 logs a width of 20 but spans about 14.1.
  auto* log =
      platform::Record(DrawKind::Polygon, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, color);
  if (log) {
    log->Points = corners;
    log->Segments = sides;
    log->Rotation = rotation;
    log->Size = radius;
  }
  auto& triangles = Scratch();
  tess::ConvexFan(triangles, corners);
  Finish(triangles, color, log);
}
