/*
 * Breaks shapes into plain triangle lists, keeping no state between calls. Curved shapes first
 * become a list of outline points: filled ones go through ConvexFan, while the ring joins two
 * outlines with Quad. Straight shapes go to Quad directly. The segment counts are worked out
 * separately by CornerSegments and CircleSegments, and the caller passes them in.
 */
#include "platform/Tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tessellate {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The outline of a rounded rectangle, clockwise on screen from the top-left
// corner's left end; `segments` + 1 points per corner.
std::vector<Vector2> RoundedOutline(Rectangle rec, float radius, int segments) {
  const Vector2 centres[4] = {{rec.x + radius, rec.y + radius},
                              {rec.x + rec.width - radius, rec.y + radius},
                              {rec.x + rec.width - radius, rec.y + rec.height - radius},
                              {rec.x + radius, rec.y + rec.height - radius}};
  std::vector<Vector2> points;
  points.reserve(4 * static_cast<std::size_t>(segments + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Y grows downward, so increasing angles run clockwise on screen: corner 0 goes from Pi (left)
    // to 3 Pi / 2 (top).
    const float start = Pi + corner * Pi / 2;  // left, top, right, bottom in turn
    for (int i = 0; i <= segments; ++i) {
      // Both ends are included, so the straight edges need no points of their own: they join one
      // corner's last point to the next one's first.
      const float a = start + (Pi / 2) * static_cast<float>(i) / static_cast<float>(segments);
      points.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
  return points;
}

// Splits along the diagonal a-c, so the four corners must be given in order around the shape.
void Quad(Triangles& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d) { out.insert(out.end(), {a, b, c, a, c, d}); }

}  // namespace

float CornerRadius(Rectangle rec, float roundness) {
  return std::clamp(roundness, 0.0f, 1.0f) * std::min(rec.width, rec.height) / 2;
}

int CornerSegments(float radius, int segments) {
  if (segments >= 4) return segments;
  // Also keeps the formula below in its domain: under a radius of 0.25 the acos argument would
  // exceed 1 and give NaN.
  if (radius <= 0.5f) return 4;
  // By the double-angle formula this is 2 * acos(1 - 0.5 / radius), the angle whose chord strays
  // half a unit from the arc. Radius 50 gives about 0.283, so 22.2 steps a circle and 6 a corner.
  const float step = std::acos(2 * std::pow(1 - 0.5f / radius, 2.0f) - 1);
  return std::max(4, static_cast<int>(std::ceil(2 * Pi / step / 4)));
}

int CircleSegments(float screenRadius) {
  if (screenRadius <= 1) return 12;
  // Radius 100 gives a step of about 0.141 and 45 segments; radius 10 would need only 15 and is
  // raised to 24.
  const float step = 2 * std::acos(1 - std::min(0.25f / screenRadius, 1.0f));
  return std::clamp(static_cast<int>(std::ceil(2 * Pi / step)), 24, 720);
}

void Rect(Triangles& out, Rectangle r) {
  Quad(out, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height});
}

void RoundedRect(Triangles& out, Rectangle rec, float radius, int segments) {
  if (radius <= 0) return Rect(out, rec);
  ConvexFan(out, RoundedOutline(rec, radius, segments));
}

void RoundedRing(Triangles& out, Rectangle rec, float radius, int segments, float thick) {
  if (thick <= 0) return;
  // With square corners the ring is the inner frame of the rectangle grown by `thick` on each
  // side.
  if (radius <= 0)
    return InnerFrame(out, {rec.x - thick, rec.y - thick, rec.width + 2 * thick, rec.height + 2 * thick}, thick);
  const std::vector<Vector2> inner = RoundedOutline(rec, radius, segments);
  // Growing both the rectangle and the radius by `thick` leaves the arc centres where they were,
  // and equal segment counts let the points pair up by index.
  const std::vector<Vector2> outer = RoundedOutline(
      {rec.x - thick, rec.y - thick, rec.width + 2 * thick, rec.height + 2 * thick}, radius + thick, segments);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // Wraps around so that the last quad closes the band.
    const std::size_t j = (i + 1) % inner.size();
    Quad(out, inner[i], outer[i], outer[j], inner[j]);
  }
}

void InnerFrame(Triangles& out, Rectangle r, float thick) {
  if (thick <= 0 || r.width <= 0 || r.height <= 0) return;
  // Beyond half the shorter side the inner corners would cross over: a 10 x 4 rectangle with
  // `thick` 3 uses 2 and is simply filled.
  thick = std::min(thick, std::min(r.width, r.height) / 2);
  // Four bands meeting at the corners' diagonals, sharing their corner points
  // (no corner of one lies on the side of another).
  const float right = r.x + r.width, bottom = r.y + r.height;
  const Vector2 outer[4] = {{r.x, r.y}, {right, r.y}, {right, bottom}, {r.x, bottom}};
  const Vector2 inner[4] = {{r.x + thick, r.y + thick},
                            {right - thick, r.y + thick},
                            {right - thick, bottom - thick},
                            {r.x + thick, bottom - thick}};
  for (int i = 0; i < 4; ++i) Quad(out, outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]);
}

void Line(Triangles& out, Vector2 from, Vector2 to, float thick) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0 || thick <= 0) return;
  // The unit normal times half the thickness: from (0, 0) to (10, 0) with `thick` 2 it is (0, 1),
  // so the band spans y from -1 to 1.
  const float nx = -dy / length * thick / 2, ny = dx / length * thick / 2;
  Quad(out, {from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny});
}

void Ellipse(Triangles& out, Vector2 centre, float radiusX, float radiusY, int segments) {
  std::vector<Vector2> corners;
  corners.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
    corners.push_back({centre.x + std::cos(a) * radiusX, centre.y + std::sin(a) * radiusY});
  }
  ConvexFan(out, corners);
}

void ConvexFan(Triangles& out, const std::vector<Vector2>& corners) {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Fewer than
  // three corners add nothing; n corners give n - 2 triangles.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) out.insert(out.end(), {corners[0], corners[i], corners[i + 1]});
}

}  // namespace platform::tessellate
