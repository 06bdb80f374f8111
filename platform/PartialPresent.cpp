#include "platform/PartialPresent.h"

#include <X11/Xutil.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <GLFW/glfw3.h>

// GLFW's own X11 display and window (glfw3native.h would need the XRandR headers too).
extern "C" Display* glfwGetX11Display();
extern "C" Window glfwGetX11Window(GLFWwindow* window);

namespace platform {

namespace {

constexpr int PresentedParts = 4;

long long Area(const PixelRect& r) { return static_cast<long long>(r.X1 - r.X0) * (r.Y1 - r.Y0); }

void CopySubBuffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
  glXCopySubBufferMESA(static_cast<Display*>(display), drawable, x, y, width, height);
}

// Whether the current context is GLX's and its display offers presenting part of a window.
bool GlxCopiesPart(Display*& display, GLXDrawable& drawable) {
  display = glfwGetX11Display();
  if (!display || !epoxy_has_glx(display) || !glXGetCurrentContext()) return false;
  drawable = glXGetCurrentDrawable();
  return display && drawable && epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer");
}

}  // namespace

void PartialPresent::Start(GLFWwindow* window, bool inPart, KeptPicture& picture) {
  window_ = window;
  shown_ = false;
  whole_ = true;
  width_ = height_ = 0;
  copySubBuffer_ = nullptr;
  Display* display = nullptr;
  GLXDrawable drawable = 0;
  if (inPart && GlxCopiesPart(display, drawable)) {
    copySubBuffer_ = CopySubBuffer;
    display_ = display;
    drawable_ = drawable;
  }
  // In the back buffer where it is presented in part without a swap; and
  // where every frame is drawn whole, since then no frame needs the last one.
  picture.KeepInWindow(copySubBuffer_ || !inPart);
  probe_ = reinterpret_cast<void (*)(long long)>(dlsym(RTLD_DEFAULT, "hollowmere_present_probe"));
}

void PartialPresent::FollowSize(const KeptPicture& picture, int width, int height) {
  if (!picture.InWindow() || !copySubBuffer_ || !picture.Exists() || width <= 0 || height <= 0 ||
      (width == picture.Width() && height == picture.Height()))
    return;
  // A swap makes the driver look at the window again; the back buffer then
  // holds the last frame, so this shows what the window showed already.
  glXSwapBuffers(static_cast<Display*>(display_), drawable_);
}

long long PartialPresent::Present(KeptPicture& picture, const std::vector<PixelRect>& changed) {
  lastInPart_ = false;
  if (!picture.Exists()) return 0;
  const PixelRect all{0, 0, picture.Width(), picture.Height()};
  const bool sameSize = picture.Width() == width_ && picture.Height() == height_;
  if (!whole_ && sameSize && changed.empty()) return 0;  // the window shows the picture already
  const bool whole = whole_ || !sameSize || !copySubBuffer_ || (changed.size() == 1 && changed[0] == all);
  long long pixels = Area(all);
  if (!copySubBuffer_) {
    SwapWhole(picture);
  } else {
    std::vector<PixelRect> parts = whole ? std::vector<PixelRect>{all} : changed;
    // Each part presented costs the driver a flush: a few larger ones cost less.
    JoinRects(parts, PresentedParts);
    ShowOnce();
    CopyToScreen(picture, parts);
    if (!whole) {
      pixels = 0;
      for (const PixelRect& rect : parts) pixels += Area(rect);
    }
    lastInPart_ = !whole;
  }
  width_ = picture.Width();
  height_ = picture.Height();
  whole_ = false;
  if (probe_) probe_(pixels);
  return pixels;
}

void PartialPresent::CopyToScreen(const KeptPicture& picture, const std::vector<PixelRect>& parts) {
  for (const PixelRect& rect : parts)
    copySubBuffer_(display_, drawable_, rect.X0, picture.Height() - rect.Y1, rect.X1 - rect.X0, rect.Y1 - rect.Y0);
}

void PartialPresent::SwapWhole(KeptPicture& picture) {
  if (!picture.InWindow()) {
    // The window's back buffer holds nothing worth keeping after a swap: it gets the whole picture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    picture.Bind();
  }
  ShowOnce();
  glfwSwapBuffers(window_);
  // A back buffer swapped holds nothing known any more.
  if (picture.InWindow()) picture.MarkStale();
}

void PartialPresent::ShowOnce() {
  if (shown_) return;
  glFinish();
  glfwShowWindow(window_);
  shown_ = true;
}

std::vector<unsigned char> PartialPresent::ReadWindow(int& width, int& height) const {
  width = height = 0;
  Display* display = glfwGetX11Display();
  const Window window = display && window_ ? glfwGetX11Window(window_) : 0;
  XWindowAttributes attributes;
  if (!window || !XGetWindowAttributes(display, window, &attributes)) return {};
  XSync(display, False);
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return {};
  const auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<unsigned char>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
  };
  width = attributes.width;
  height = attributes.height;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  unsigned char* out = pixels.data();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, out += 4) {
      const unsigned long pixel = XGetPixel(image, x, y);
      out[0] = channel(pixel, image->red_mask);
      out[1] = channel(pixel, image->green_mask);
      out[2] = channel(pixel, image->blue_mask);
      out[3] = 255;
    }
  XDestroyImage(image);
  return pixels;
}

}  // namespace platform
