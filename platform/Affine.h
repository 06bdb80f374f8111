// A 2D affine map, used for the camera and the matrix stack; vertices are
// transformed on the CPU so that neither ever flushes the batch.
#pragma once

#include "platform/raylib.h"

namespace platform {

struct Affine {
  // x' = A x + C y + Tx, y' = B x + D y + Ty
  float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

  bool operator==(const Affine&) const = default;

  // Maps a point.
  Vector2 Apply(Vector2 p) const;
  // The map that applies `first`, then this one.
  Affine After(const Affine& first) const;
  // The inverse map (identity for a degenerate one).
  Affine Inverse() const;
  // How much the map scales lengths (square root of the determinant's size).
  float Scale() const;

  // A translation by (x, y).
  static Affine Translation(float x, float y);
  // A rotation by `degrees` (clockwise on screen, whose y axis points down).
  static Affine Rotation(float degrees);
  // A uniform scaling by `factor`.
  static Affine Scaling(float factor);
};

// The camera's world-to-screen map: screen = offset + zoom * rotate(world - target).
Affine CameraMap(const Camera2D& camera);

}  // namespace platform
