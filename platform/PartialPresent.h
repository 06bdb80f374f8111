// Brings the kept picture (platform/KeptPicture.h) into the window. Where the
// driver can present part of a window (GLX_MESA_copy_sub_buffer, found at run
// time), the picture is the window's back buffer, never swapped: only the
// rectangles that changed are copied from it to the screen, and the back
// buffer keeps its pixels for the next frame. Otherwise the picture is an
// offscreen framebuffer, copied whole into the back buffer and swapped in.
// The first frame, a new size and a window whose contents were lost
// (exposed) are presented whole. A frame that changed nothing presents nothing.
//
// A program loaded beside the game (a benchmark's probe) may define
// `extern "C" void hollowmere_present_probe(long long pixels)`: it is called
// after every present with the pixels presented.
#pragma once

#include <vector>

#include "platform/KeptPicture.h"
#include "platform/PixelRect.h"

struct GLFWwindow;

namespace platform {

class PartialPresent {
 public:
  // Finds what the window's current context offers, and so where `picture`
  // is kept: in the back buffer when part of it can be presented, or when
  // `inPart` is false (every frame drawn and presented whole, swapped in).
  // The first present also shows the window.
  void Start(GLFWwindow* window, bool inPart, KeptPicture& picture);
  // Before a frame of `width` x `height` framebuffer pixels is drawn into a
  // picture kept in the back buffer: a driver that is never swapped learns a
  // new window size only when asked, and a back buffer of the old size would
  // clip the frame (and its present).
  void FollowSize(const KeptPicture& picture, int width, int height);
  // The window lost what it showed: the next present is whole.
  void PresentWholeNext() { whole_ = true; }
  // Presents the `changed` rectangles of `picture`; returns the pixels presented.
  long long Present(KeptPicture& picture, const std::vector<PixelRect>& changed);
  // What the window shows on the screen, as RGBA rows from the top (X11's
  // copy of it); empty when it cannot be read.
  std::vector<unsigned char> ReadWindow(int& width, int& height) const;
  // Whether the last present was of the changed rectangles only.
  bool LastInPart() const { return lastInPart_; }

 private:
  // Copies the picture's rectangles from the back buffer to the screen.
  void CopyToScreen(const KeptPicture& picture, const std::vector<PixelRect>& parts);
  void SwapWhole(KeptPicture& picture);
  // Mapped only once its first frame is drawn, just before that frame is
  // presented: the window never shows an empty (black) inside while the
  // program loads or the driver compiles its shaders for the first frame.
  void ShowOnce();

  GLFWwindow* window_ = nullptr;
  bool shown_ = false, whole_ = true, lastInPart_ = false;
  int width_ = 0, height_ = 0;  // of the last present
  // glXCopySubBufferMESA, when the driver has it.
  void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  void (*probe_)(long long pixels) = nullptr;
};

}  // namespace platform
