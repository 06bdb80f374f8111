/*
 * Builds and combines the maps that turn world points into screen points. CameraMap chains the
 * simple maps with After, where the map written last is applied first.
 */
#include "platform/Affine.h"

#include <cmath>
#include <numbers>

namespace platform {

Vector2 Affine::Apply(Vector2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }

Affine Affine::After(const Affine& first) const {
  return {A * first.A + C * first.B, B * first.A + D * first.B,        A * first.C + C * first.D,
          B * first.C + D * first.D, A * first.Tx + C * first.Ty + Tx, B * first.Tx + D * first.Ty + Ty};
}

Affine Affine::Inverse() const {
  const float det = A * D - B * C;
  if (det == 0) return {};
  // For x' = 2x + 10 the inverse is 0.5x - 5, so 3 goes to 16 and back to 3.
  const float ia = D / det, ib = -B / det, ic = -C / det, id = A / det;
  return {ia, ib, ic, id, -(ia * Tx + ic * Ty), -(ib * Tx + id * Ty)};
}

float Affine::Scale() const { return std::sqrt(std::fabs(A * D - B * C)); }

Affine Affine::Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

Affine Affine::Rotation(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, 0, 0};
}

Affine Affine::Scaling(float factor) { return {factor, 0, 0, factor, 0, 0}; }

Affine CameraMap(const Camera2D& camera) {
  // With target (100, 50), zoom 2, no rotation and offset (400, 300), the point (110, 50) becomes
  // (10, 0), then (20, 0), then (420, 300).
  return Affine::Translation(camera.offset.x, camera.offset.y)
      .After(Affine::Scaling(camera.zoom))
      .After(Affine::Rotation(camera.rotation))
      .After(Affine::Translation(-camera.target.x, -camera.target.y));
}

}  // namespace platform
