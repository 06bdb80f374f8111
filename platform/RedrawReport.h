// What the window back end did with the last frame it presented.
#pragma once

namespace platform {

struct RedrawReport {
  bool DrawnWhole = false;        // drawn whole (a new size or texture, a frame that changed most of the picture)
  long long RedrawnPixels = 0;    // pixels of the kept picture cleared and drawn again
  int DriverDrawCalls = 0;        // draw calls that reached the OpenGL driver
  long long PresentedPixels = 0;  // pixels copied into the window (0: it kept what it showed)
  bool PresentedInPart = false;   // only the changed rectangles were presented
};

}  // namespace platform
