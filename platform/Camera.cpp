// The 2D camera and rlgl's matrix stack, both applied to vertices on the CPU.
#include <cmath>

#include "platform/Layer.h"
#include "platform/raylib.h"
#include "platform/rlgl.h"

using platform::Affine;
using platform::Layer;

void BeginMode2D(Camera2D camera) { Layer().Matrix.SetView(platform::CameraMap(camera)); }

void EndMode2D() { Layer().Matrix.SetView({}); }

Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera) {
  return platform::CameraMap(camera).Inverse().Apply(position);
}

Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera) { return platform::CameraMap(camera).Apply(position); }

void rlPushMatrix() { Layer().Matrix.Push(); }

void rlPopMatrix() { Layer().Matrix.Pop(); }

void rlTranslatef(float x, float y, float) { Layer().Matrix.Multiply(Affine::Translation(x, y)); }

// Drawing happens in the z = 0 plane with an orthographic projection, so a
// rotation about any axis acts as the top-left 2x2 block of its 3D matrix.
void rlRotatef(float angle, float x, float y, float z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) return;
  x /= length;
  y /= length;
  z /= length;
  const float r = angle * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r), t = 1 - c;
  const Affine rotation{t * x * x + c, t * x * y + s * z, t * x * y - s * z, t * y * y + c, 0, 0};
  Layer().Matrix.Multiply(rotation);
}
