// The single vertex stream of the layer. Shapes append triangles, glyphs and
// pictures quads (four vertices, two triangles by index); a draw call is
// issued only when the texture changes, the buffer fills or the frame ends.
#pragma once

#include <cstdint>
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
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Appends a quad with the current texture: corners in order around it,
  // drawn as the triangles (0, 1, 2) and (0, 2, 3).
  void Quad(const Vertex (&corners)[4]);
  // Room for a mesh with the current texture, written in place: `vertexCount`
  // vertices (at most MaxVertices), and `indexCount` indices (three a
  // triangle) that count from First.
  struct MeshSpace {
    Vertex* Vertices;
    std::uint16_t* Indices;
    std::uint16_t First;
  };
  MeshSpace AddMesh(std::size_t vertexCount, std::size_t indexCount);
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

  // The most one draw call holds. Indices are 16 bits, so at most 65536 vertices.
  static constexpr std::size_t MaxVertices = 3 * 16384;
  static constexpr std::size_t MaxIndices = 3 * MaxVertices / 2;

 private:
  // Makes room for more vertices and indices, flushing first when they would not fit.
  void Reserve(std::size_t vertices, std::size_t indices);
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  unsigned texture_ = 0;
  int calls_ = 0;
  int lastCalls_ = 0;
};

}  // namespace platform
