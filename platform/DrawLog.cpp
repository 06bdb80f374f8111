/*
 * Logs draw calls while recording is on, and gives the log back by kind or as text. Record appends
 * an entry holding the design rectangle, the caller adds what else the shape has, and FinishRecord
 * derives the screen rectangle and points from that. FinishRecord reads the matrix current at that
 * moment, so it has to run before the transform changes and after the triangles and points are in.
 */
#include "platform/DrawLog.h"

#include <algorithm>
#include <array>

#include "platform/Layer.h"

namespace platform {

headless::DrawCall* Record(headless::DrawKind kind, Rectangle design, Color tint) {
  auto& layer = Layer();
  if (!layer.Recording) return nullptr;
  auto& call = layer.CurrentLog.Calls.emplace_back();
  call.Kind = kind;
  call.Design = design;
  call.Tint = tint;
  // Points into the log's own list, so the caller should be done with it before another entry is
  // added.
  return &call;
}

void FinishRecord(headless::DrawCall& call) {
  const Affine& map = Layer().Matrix.Current();
  const Rectangle d = call.Design;
  // All four corners are mapped because a rotation can make any of them the outermost: a 10 x 20
  // rectangle turned by 90 degrees gets a 20 x 10 box.
  const std::array<Vector2, 4> corners{map.Apply({d.x, d.y}), map.Apply({d.x + d.width, d.y}),
                                       map.Apply({d.x, d.y + d.height}), map.Apply({d.x + d.width, d.y + d.height})};
  auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  call.Screen = {minX, minY, maxX - minX, maxY - minY};
  if (call.Kind == headless::DrawKind::Texture && !call.Triangles.empty()) {
    // Origin and rotation move the picture away from its destination rectangle.
    const auto [left, right] = std::minmax_element(call.Triangles.begin(), call.Triangles.end(),
                                                   [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(call.Triangles.begin(), call.Triangles.end(),
                                                   [](Vector2 a, Vector2 b) { return a.y < b.y; });
    // EmitQuad logs its triangles already mapped to the screen, so their bounds are taken without
    // the matrix.
    call.Screen = {left->x, top->y, right->x - left->x, bottom->y - top->y};
  }
  // Cleared first, so that finishing an entry twice does not double its points.
  call.ScreenPoints.clear();
  for (const Vector2& p : call.Points) call.ScreenPoints.push_back(map.Apply(p));
}

}  // namespace platform

namespace headless {

const char* DrawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Rectangle: return "Rectangle";
    case DrawKind::RoundedRectangle: return "RoundedRectangle";
    case DrawKind::RoundedOutline: return "RoundedOutline";
    case DrawKind::Outline: return "Outline";
    case DrawKind::Line: return "Line";
    case DrawKind::Circle: return "Circle";
    case DrawKind::Ellipse: return "Ellipse";
    case DrawKind::Triangle: return "Triangle";
    case DrawKind::Polygon: return "Polygon";
    case DrawKind::Texture: return "Texture";
    case DrawKind::Text: return "Text";
    case DrawKind::Clear: return "Clear";
  }
  return "?";
}

std::vector<DrawCall> Frame::OfKind(DrawKind kind) const {
  std::vector<DrawCall> found;
  std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(found),
               [kind](const DrawCall& c) { return c.Kind == kind; });
  return found;
}

std::string Frame::AllText() const {
  std::string all;
  for (const DrawCall& c : Calls) {
    if (c.Kind != DrawKind::Text) continue;
    // An empty text at the start leaves no blank line, but a later one does: "", "A", "", "B"
    // gives A, a blank line, then B.
    if (!all.empty()) all += '\n';
    all += c.Text;
  }
  return all;
}

}  // namespace headless
