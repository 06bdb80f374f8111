// A frame's draw calls as the window back end received them, kept so that
// the next frame can be compared with it: the window keeps its last picture
// and redraws only the pixels that the triangles which changed can touch.
//
// A pixel that no changed triangle covers is covered, in both frames, by the
// same triangles in the same order over the same clear, so it keeps its
// colour. A triangle counts as unchanged when one of the same vertices and
// texture is in the other frame and it keeps its place in the drawing order
// relative to the other unchanged ones (the longest run kept in order; a
// triangle that moved back or forth is counted as changed). Triangles alike
// at their places are paired without a look-up (where both frames have their
// calls in the same places, those of each call alike and those at each
// changed call's start and end), so that only the rest are matched by hash:
// the comparison costs what differs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/PixelRect.h"
#include "platform/Vertex.h"
#include "platform/raylib.h"

namespace platform {

// A draw call (triangles by index into its own vertices) or a clear (no indices).
struct RecordedCall {
  unsigned Texture = 0;
  std::uint32_t FirstVertex = 0, VertexCount = 0, FirstIndex = 0, IndexCount = 0;
  bool Clears = false;
  Color ClearColor{};
};

class FrameRecording {
 public:
  // Starts an empty frame of `pixelWidth` x `pixelHeight` framebuffer pixels,
  // drawn in screen units of `width` x `height`.
  void Start(int width, int height, int pixelWidth, int pixelHeight);
  // A clear of the whole frame.
  void Clear(Color color);
  // A draw call, as Backend::Draw takes it.
  void Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount, unsigned texture);

  struct Triangle {
    std::uint64_t Hash = 0;  // of its three vertices and its texture
    PixelRect Box;           // the pixels it can touch
    std::uint32_t Call = 0;  // index into Calls()
  };

  // The frame's size in screen units.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Whether the frame begins with a clear and has no other: only such a frame
  // can be redrawn in part over the last one's picture.
  bool ClearedOnceFirst() const { return clears_ == 1 && clearedFirst_; }
  Color ClearColor() const { return clearColor_; }
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  const std::vector<Triangle>& Triangles() const {
    IndexTriangles();
    return triangles_;
  }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint16_t>& Indices() const { return indices_; }
  // The three vertices of triangle `t`.
  const Vertex& Corner(std::size_t t, int corner) const;
  // The triangles of the calls at the start and at the end that are byte for
  // byte those of `before` (same texture, vertices and indices).
  struct SharedEnds {
    std::size_t Start = 0, End = 0;
  };
  // Indexes the triangles, taking those of the calls shared with `before` at
  // the start and at the end (and, when both have as many calls, of each call
  // alike at its place) from it instead of hashing and boxing them again, and
  // says how many triangles the calls at either end hold. Nothing is
  // shared when this frame was indexed already or is drawn at another size.
  SharedEnds IndexLike(const FrameRecording& before) const;
  // Whether triangle `a` of this frame and `b` of `other` have the same vertices and texture.
  bool SameTriangle(std::size_t a, const FrameRecording& other, std::size_t b) const;
  // Whether triangles `t` and `t + 1` are one opaque quad that hides every
  // pixel of `rect`: an upright rectangle drawn as (a, b, c), (a, c, d), of
  // full alpha at every corner, solid or of a texture that `opaqueTextures`
  // (by name) says is opaque. Whatever was drawn there before, the clear
  // included, then leaves no trace in `rect`.
  bool HidesAllOf(std::size_t t, const PixelRect& rect, const std::vector<bool>& opaqueTextures) const;

 private:
  int width_ = 0, height_ = 0, pixelWidth_ = 0, pixelHeight_ = 0;
  float toPixelsX_ = 1, toPixelsY_ = 1;
  int clears_ = 0;
  bool clearedFirst_ = false;
  Color clearColor_{};
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<RecordedCall> calls_;
  // The triangles of the calls before indexedCalls_.
  mutable std::vector<Triangle> triangles_;
  mutable std::size_t indexedCalls_ = 0;
  void IndexTriangles() const;
  // Hashes and boxes the triangles of call `number`, after those of the calls before it.
  void IndexCall(std::size_t number) const;
};

// The parts of `now`'s picture that may differ from `before`'s, as at most
// `maxRects` rectangles (snapped outward to tiles of `tile` pixels), or a
// single rectangle of the whole frame when it must be drawn in full (a
// different size or clear, a frame not cleared first) or when most of its
// triangles are new. Empty: nothing changed.
std::vector<PixelRect> ChangedRegion(const FrameRecording& before, const FrameRecording& now, int maxRects = 96,
                                     int tile = 8);

// Whether no vertex of `now` sampled at 64 places along the vertex stream is
// the one `before` has there: a frame changed everywhere (a scroll, a new
// screen) tells so at the cost of a few comparisons.
bool LooksAllNew(const FrameRecording& before, const FrameRecording& now);

}  // namespace platform
