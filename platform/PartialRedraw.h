// Draws each frame into the kept picture only where it differs from the last
// one. The frame's clears and draw calls are recorded as they come
// (platform/FrameRecording.h); at its end the recording is compared with the
// last frame's, and each changed rectangle is cleared and repainted with the
// triangles that touch it, under a scissor. A frame is drawn whole when the
// picture is stale (platform/KeptPicture.h), when it changes most of the
// picture, or when partial redraw is switched off.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/FrameRecording.h"
#include "platform/KeptPicture.h"
#include "platform/RedrawReport.h"
#include "platform/TriangleBins.h"
#include "platform/Vertex.h"
#include "platform/raylib.h"

namespace platform {

class PartialRedraw {
 public:
  // One draw call into the bound framebuffer, as Backend::Draw takes it.
  using Issue = std::function<void(const Vertex*, int, const std::uint16_t*, int, unsigned)>;
  explicit PartialRedraw(Issue issue) : issue_(std::move(issue)) {}

  // Off: nothing is recorded, and every frame is drawn whole as it comes (for
  // drivers that misbehave with scissors).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  KeptPicture& Picture() { return picture_; }
  // Whether every texel of the texture of this name is opaque: a rectangle
  // repainted under such a picture drawn over all of it starts with the
  // picture, leaving out what it hides.
  void SetOpaque(unsigned texture, bool opaque);

  // Starts a frame of `width` x `height` screen units, drawn into a
  // framebuffer of `pixelWidth` x `pixelHeight` (none when minimized).
  void Begin(int width, int height, int pixelWidth, int pixelHeight);
  // Outside a frame both are drawn at once (and the picture no longer matches the last frame).
  void Clear(Color color);
  void Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount, unsigned texture);
  // Makes the picture hold what was drawn of the frame so far, to be read
  // back; the rest of the frame is then drawn as it comes.
  void DrawSoFar();
  // Ends the frame: draws it into the picture and returns the rectangles of
  // the picture that changed (the whole picture when drawn whole, none when
  // nothing changed).
  std::vector<PixelRect> Finish();
  // Of the last finished frame: how it was drawn, and its draw calls.
  const RedrawReport& Report() const { return report_; }

 private:
  PixelRect Whole() const { return {0, 0, frame_.PixelWidth(), frame_.PixelHeight()}; }
  // The rectangles to draw this frame, deciding between whole and in part.
  std::vector<PixelRect> RegionToDraw();
  void DrawWhole();
  // Repaints each rectangle, with the triangles that touch it found for all of them at once.
  void RepaintAll(const std::vector<PixelRect>& rects);
  // Clears the rectangle and paints into it the triangles that can touch it
  // (`touching`, in drawing order), from the last opaque quad that hides all
  // of it on (without the clear, which it hides too): the only way a frame is
  // drawn in part, so the clear cannot be left out where it shows.
  void Repaint(const PixelRect& rect, const std::vector<std::uint32_t>& touching);
  void Send(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount, unsigned texture);
  static void ClearBound(Color color);

  Issue issue_;
  bool enabled_ = true;
  KeptPicture picture_;
  // The frame being drawn and the last one drawn, which the picture shows unless it is stale.
  FrameRecording frame_, lastFrame_;
  bool inFrame_ = false;        // between Begin and Finish
  bool changedMost_ = false;    // the last comparison found most of the picture changed
  bool drawingAtOnce_ = false;  // read back before its end: the rest is drawn as it comes
  std::vector<PixelRect> drawnSoFar_;
  std::size_t callsAtReadBack_ = 0;
  RedrawReport report_, current_;
  std::vector<bool> opaqueTextures_;  // by texture name
  // The triangles that touch each rectangle being repainted.
  TriangleBins bins_;
  // The triangles of one rectangle's draw call, gathered from the recording.
  std::vector<Vertex> scratchVertices_;
  std::vector<std::uint16_t> scratchIndices_;
};

}  // namespace platform
