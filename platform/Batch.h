// The single vertex stream of the layer. Shapes, glyphs and textures append
// triangles; a draw call is issued only when the texture changes, the buffer
// fills or the frame ends.
#pragma once

#include <vector>

#include "platform/Vertex.h"

namespace platform {

class Batch {
 public:
  // Starts a frame: the draw-call counter begins at 0.
  void BeginFrame();
  // Makes `texture` current, flushing what was queued with another texture.
  void UseTexture(unsigned texture);
  // Appends one triangle with the current texture.
  void Triangle(const Vertex &a, const Vertex &b, const Vertex &c);
  // Issues the queued vertices as one draw call.
  void Flush();
  // Flushes and keeps the frame's count for DrawCallsOfLastFrame.
  void EndFrame();
  // Draw calls of the frame in progress.
  int DrawCalls() const { return calls_; }
  // Draw calls of the last finished frame.
  int DrawCallsOfLastFrame() const { return lastCalls_; }
  // Drops queued vertices without drawing (when the window closes).
  void Discard();

 private:
  static constexpr std::size_t MaxVertices = 3 * 16384;
  std::vector<Vertex> vertices_;
  unsigned texture_ = 0;
  int calls_ = 0;
  int lastCalls_ = 0;
};

}  // namespace platform
