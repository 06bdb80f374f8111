#include "platform/PartialRedraw.h"

#include <epoxy/gl.h>

#include "platform/Batch.h"

namespace platform {

namespace {

long long Area(const PixelRect& r) { return static_cast<long long>(r.X1 - r.X0) * (r.Y1 - r.Y0); }

// Past this share of the picture, drawing the recorded calls as they are
// costs less than gathering the triangles of each rectangle.
constexpr double WholeAbove = 0.6;

}  // namespace

void PartialRedraw::Begin(int width, int height, int pixelWidth, int pixelHeight) {
  const bool drawable = picture_.Fit(pixelWidth, pixelHeight);
  frame_.Start(width, height, drawable ? pixelWidth : 0, drawable ? pixelHeight : 0);
  // Switched off, nothing is recorded: every call is drawn as it comes.
  drawingAtOnce_ = !enabled_;
  drawnSoFar_.clear();
  current_ = {};
  inFrame_ = true;
  picture_.Bind();
  glViewport(0, 0, pixelWidth, pixelHeight);
}

void PartialRedraw::Clear(Color color) {
  if (inFrame_ && enabled_) frame_.Clear(color);
  if (!inFrame_ || drawingAtOnce_) ClearBound(color);
  if (!inFrame_) picture_.MarkStale();
}

void PartialRedraw::Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                         unsigned texture) {
  if (inFrame_ && enabled_) frame_.Draw(vertices, vertexCount, indices, indexCount, texture);
  if (!inFrame_ || drawingAtOnce_) Send(vertices, vertexCount, indices, indexCount, texture);
  if (!inFrame_) picture_.MarkStale();
}

std::vector<PixelRect> PartialRedraw::RegionToDraw() {
  if (frame_.PixelWidth() <= 0 || frame_.PixelHeight() <= 0) return {};
  const bool stale = picture_.TakeStale();
  if (stale || !enabled_) return {Whole()};
  // A frame that changed everywhere is likely followed by another (a scroll,
  // everything moving): the next is not compared if a sample says so too.
  if (changedMost_ && LooksAllNew(lastFrame_, frame_)) return {Whole()};
  std::vector<PixelRect> region = ChangedRegion(lastFrame_, frame_);
  long long area = 0;
  for (const PixelRect& rect : region) area += Area(rect);
  changedMost_ = area > static_cast<long long>(WholeAbove * static_cast<double>(Area(Whole())));
  if (changedMost_) return {Whole()};
  return region;
}

void PartialRedraw::DrawSoFar() {
  if (!inFrame_ || drawingAtOnce_) return;
  drawnSoFar_ = RegionToDraw();
  if (drawnSoFar_.size() == 1 && drawnSoFar_[0] == Whole())
    DrawWhole();
  else
    RepaintAll(drawnSoFar_);
  drawingAtOnce_ = true;
  callsAtReadBack_ = frame_.Calls().size();
}

std::vector<PixelRect> PartialRedraw::Finish() {
  if (!inFrame_) return {};
  std::vector<PixelRect> changed;
  if (!enabled_) {
    if (frame_.PixelWidth() > 0 && frame_.PixelHeight() > 0) changed = {Whole()};
    current_.DrawnWhole = true;
  } else if (drawingAtOnce_) {
    // What came after the read-back went straight in, wherever it lies.
    if (frame_.Calls().size() == callsAtReadBack_)
      changed = drawnSoFar_;
    else if (frame_.PixelWidth() > 0 && frame_.PixelHeight() > 0)
      changed = {Whole()};
    current_.DrawnWhole = drawnSoFar_.size() == 1 && drawnSoFar_[0] == Whole();
  } else {
    changed = RegionToDraw();
    current_.DrawnWhole = changed.size() == 1 && changed[0] == Whole();
    if (current_.DrawnWhole)
      DrawWhole();
    else
      RepaintAll(changed);
  }
  for (const PixelRect& rect : drawingAtOnce_&& enabled_ ? drawnSoFar_ : changed) current_.RedrawnPixels += Area(rect);
  std::swap(frame_, lastFrame_);
  inFrame_ = drawingAtOnce_ = false;
  report_ = current_;
  return changed;
}

void PartialRedraw::DrawWhole() {
  for (const RecordedCall& call : frame_.Calls()) {
    if (call.Clears) {
      ClearBound(call.ClearColor);
      continue;
    }
    if (call.IndexCount == 0) continue;
    Send(frame_.Vertices().data() + call.FirstVertex, static_cast<int>(call.VertexCount),
         frame_.Indices().data() + call.FirstIndex, static_cast<int>(call.IndexCount), call.Texture);
  }
}

void PartialRedraw::SetOpaque(unsigned texture, bool opaque) {
  if (texture >= opaqueTextures_.size()) {
    if (!opaque) return;
    opaqueTextures_.resize(texture + 1, false);
  }
  opaqueTextures_[texture] = opaque;
}

void PartialRedraw::RepaintAll(const std::vector<PixelRect>& rects) {
  bins_.Fill(frame_, rects);
  for (std::size_t r = 0; r < rects.size(); ++r) Repaint(rects[r], bins_.Touching(r));
}

// Only a frame cleared once and first is drawn in part, so its clear comes first.
void PartialRedraw::Repaint(const PixelRect& rect, const std::vector<std::uint32_t>& touching) {
  glEnable(GL_SCISSOR_TEST);
  // The scissor counts rows from the bottom.
  glScissor(rect.X0, frame_.PixelHeight() - rect.Y1, rect.X1 - rect.X0, rect.Y1 - rect.Y0);
  const auto& triangles = frame_.Triangles();
  std::size_t from = 0;
  bool hidden = false;
  for (std::size_t k = touching.size(); k-- > 1 && !hidden;)
    if (touching[k - 1] + 1 == touching[k] && frame_.HidesAllOf(touching[k - 1], rect, opaqueTextures_)) {
      from = k - 1;
      hidden = true;
    }
  // The texture of the draw call being gathered, chosen by its first triangle that samples one.
  unsigned texture = 0;
  bool textureChosen = false;
  const auto flush = [&] {
    if (!scratchIndices_.empty())
      Send(scratchVertices_.data(), static_cast<int>(scratchVertices_.size()), scratchIndices_.data(),
           static_cast<int>(scratchIndices_.size()), texture);
    scratchVertices_.clear();
    scratchIndices_.clear();
    textureChosen = false;
  };
  if (!hidden) {
    // An opaque clear is a solid quad over the whole frame, cut to the
    // rectangle by the scissor: it writes the same bytes as a clear and goes
    // to the driver with the triangles over it, in one draw call.
    const Color clear = frame_.ClearColor();
    if (clear.a == 255) {
      const auto w = static_cast<float>(frame_.Width()), h = static_cast<float>(frame_.Height());
      for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}})
        scratchVertices_.push_back({x, y, SolidU, 0, clear.r, clear.g, clear.b, 255});
      for (const int corner : {0, 1, 2, 0, 2, 3}) scratchIndices_.push_back(static_cast<std::uint16_t>(corner));
    } else {
      ClearBound(clear);
    }
  }
  for (std::size_t k = from; k < touching.size(); ++k) {
    const std::size_t t = touching[k];
    // The shader takes a triangle's solidness from its last corner: a solid
    // one samples no texture, and joins the call of whatever texture is bound.
    const bool solid = frame_.Corner(t, 2).U <= SolidU;
    const unsigned wanted = frame_.Calls()[triangles[t].Call].Texture;
    if ((!solid && textureChosen && wanted != texture) || scratchVertices_.size() + 3 > Batch::MaxVertices) flush();
    if (!solid && !textureChosen) {
      texture = wanted;
      textureChosen = true;
    }
    for (int corner = 0; corner < 3; ++corner) {
      scratchIndices_.push_back(static_cast<std::uint16_t>(scratchVertices_.size()));
      scratchVertices_.push_back(frame_.Corner(t, corner));
    }
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
}

void PartialRedraw::Send(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                         unsigned texture) {
  issue_(vertices, vertexCount, indices, indexCount, texture);
  ++current_.DriverDrawCalls;
}

void PartialRedraw::ClearBound(Color c) {
  glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace platform
