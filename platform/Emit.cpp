/*
 * Turns shapes and pictures into screen vertices: points go through the current matrix on the CPU,
 * then into the shared stream under their texture. Solid shapes sample one fixed spot of the
 * atlas, so they can share a draw call with whatever else uses that texture. A log entry, when
 * given, receives the same mapped triangles; a fully transparent colour returns before anything is
 * drawn or logged.
 */
#include "platform/Emit.h"

#include "platform/Layer.h"
#include "platform/SmoothEdges.h"

namespace platform {

namespace {

Vertex Make(Vector2 screen, Vector2 uv, Color c) { return {screen.x, screen.y, uv.x, uv.y, c.r, c.g, c.b, c.a}; }

}  // namespace

void EmitSolid(const std::vector<Vector2>& triangles, Color color, headless::DrawCall* log) {
  auto& layer = Layer();
  if (!layer.Window || color.a == 0) return;
  if (triangles.size() < 3) return;
  const Affine& map = layer.Matrix.Current();
  const Vector2 solid{SolidU, SolidU};
  layer.Stream.UseTexture(layer.Atlas.TextureId());
  // Static so that its memory is reused from call to call.
  static std::vector<Vector2> screen;
  // Points left over from the last whole triangle are dropped: 8 points give 6.
  screen.resize(triangles.size() / 3 * 3);
  for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = map.Apply(triangles[i]);
  if (layer.SmoothEdges) {
    AppendSmoothShape(layer.Stream, screen, solid, color);
  } else {
    for (std::size_t i = 0; i + 2 < screen.size(); i += 3)
      layer.Stream.Triangle(Make(screen[i], solid, color), Make(screen[i + 1], solid, color),
                            Make(screen[i + 2], solid, color));
  }
  if (log) {
    log->Triangles.insert(log->Triangles.end(), screen.begin(), screen.end());
    log->TextureId = layer.Atlas.TextureId();
  }
}

void EmitQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint, unsigned texture,
              headless::DrawCall* log) {
  auto& layer = Layer();
  if (!layer.Window || texture == 0 || tint.a == 0) return;
  const Affine& map = layer.Matrix.Current();
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = Make(map.Apply(corners[i]), uvs[i], tint);
  layer.Stream.UseTexture(texture);
  layer.Stream.Quad(v);
  if (log) {
    // The same corner order as the indices in Batch::Quad, so the log holds the two triangles that
    // are queued.
    for (int i : {0, 1, 2, 0, 2, 3}) log->Triangles.push_back({v[i].X, v[i].Y});
    log->TextureId = texture;
  }
}

}  // namespace platform
