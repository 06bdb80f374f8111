// Showing the window's back buffer without swapping it, where that is the
// cheaper way to keep a frame's picture (see GlfwBackend). Apart from the
// back end so that the X11 headers it needs (whose `Font` clashes with the
// layer's) stay out of the layer.
#pragma once

namespace platform {

class BackBufferCopy {
 public:
  // For the current OpenGL context: whether it renders in software and can
  // copy its back buffer to the window (GLX_MESA_copy_sub_buffer).
  bool Choose();
  bool Chosen() const { return display_ != nullptr; }
  // Copies the back buffer's `width` x `height` pixels to the window; they stay in the back buffer.
  void Show(int width, int height) const;
  void Forget() { display_ = nullptr, drawable_ = 0; }

 private:
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace platform
