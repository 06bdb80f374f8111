// The picture that keeps the last frame's pixels from one frame to the next,
// and the one record of whether they still show that frame.
//
// Where the window can be presented in part without a swap (the present
// copies from the back buffer, which then keeps its pixels), the picture is
// the window's back buffer itself and costs no memory of its own; otherwise
// it is an offscreen framebuffer of the window's size, copied into the back
// buffer at each present.
//
// Whatever could make the kept pixels differ from what the last frame's
// recording would draw now (new storage, a texture made or changed, drawing
// outside a frame, a frame that could not be drawn, a swap) calls MarkStale;
// the next frame is then drawn whole. Nothing else sets or reads the mark.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace platform {

class KeptPicture {
 public:
  KeptPicture() = default;
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;

  // Whether it is the window's back buffer (true) or a framebuffer of its
  // own; set before the first frame. It is then stale.
  void KeepInWindow(bool inWindow);
  bool InWindow() const { return inWindow_; }
  // Gives it the framebuffer's size, making it stale when that is new; false
  // when there is no framebuffer (a minimized window).
  bool Fit(int width, int height);
  // Its pixels no longer show the last frame.
  void MarkStale() { stale_ = true; }
  // Whether the next frame must be drawn whole. The frame then drawn is what
  // it keeps, so the mark is cleared.
  bool TakeStale() { return std::exchange(stale_, false); }
  // Binds it for drawing and for reading.
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
  bool Exists() const { return width_ > 0 && height_ > 0; }
  // 0 (the window's) when it is the back buffer.
  GLuint Framebuffer() const { return framebuffer_; }
  // The colour buffer to read it from, with Framebuffer() bound for reading.
  GLenum ReadBuffer() const { return inWindow_ ? GL_BACK : GL_COLOR_ATTACHMENT0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Frees the storage (before the context goes); it is then stale.
  void Release();

 private:
  GLuint framebuffer_ = 0, color_ = 0;
  int width_ = 0, height_ = 0;
  bool inWindow_ = false;
  bool stale_ = true;
};

}  // namespace platform
