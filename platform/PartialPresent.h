// Brings the kept picture (platform/KeptPicture.h) into the window. Where the
// driver can present part of a window (GLX_MESA_copy_sub_buffer, found at run
// time), only the rectangles that changed are copied into the back buffer and
// from there to the screen; otherwise, and for the first frame, a new size
// and a window whose contents were lost (exposed), the whole picture is
// copied and swapped in. A frame that changed nothing presents nothing.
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
  // Finds what the window's current context offers; with `inPart` false
  // every present is whole. The first present also shows the window.
  void Start(GLFWwindow* window, bool inPart);
  // The window lost what it showed: the next present is whole.
  void PresentWholeNext() { whole_ = true; }
  // Presents the `changed` rectangles of `picture`; returns the pixels presented.
  long long Present(const KeptPicture& picture, const std::vector<PixelRect>& changed);
  // What the window shows on the screen, as RGBA rows from the top (X11's
  // copy of it); empty when it cannot be read.
  std::vector<unsigned char> ReadWindow(int& width, int& height) const;
  // Whether the last present was of the changed rectangles only.
  bool LastInPart() const { return lastInPart_; }

 private:
  void PresentWhole(const KeptPicture& picture);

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
