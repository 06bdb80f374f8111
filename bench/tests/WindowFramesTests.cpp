// The peer's frames are counted from its window's damage: frames drawn by a
// plain X window of this test, one request or several each, must come out as
// frames, not as requests.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/WindowFrames.h"

// After GoogleTest, whose own names Xlib's macros (None) would replace.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

// A small mapped window of its own connection, drawn into with filled rectangles.
class PlainWindow {
 public:
  PlainWindow() : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 200, 0, 0, 0);
    XSelectInput(display_, window_, StructureNotifyMask);
    XMapWindow(display_, window_);
    for (XEvent event; XNextEvent(display_, &event), event.type != MapNotify;) {}
    XSync(display_, False);
  }
  ~PlainWindow() {
    if (display_) XCloseDisplay(display_);
  }
  bool Open() const { return display_ != nullptr; }
  std::string Id() const { return std::to_string(window_); }

  // One frame: `requests` fills sent together, rectangles and circles in turn
  // (Xlib would join rectangles in a row into one request).
  void DrawFrame(int requests) {
    GC gc = DefaultGC(display_, DefaultScreen(display_));
    for (int i = 0; i < requests; ++i)
      if (i % 2 == 0)
        XFillRectangle(display_, window_, gc, i * 10, i * 10, 20, 20);
      else
        XFillArc(display_, window_, gc, i * 10, i * 10, 20, 20, 0, 360 * 64);
    XFlush(display_);
  }

 private:
  Display* display_;
  Window window_ = 0;
};

TEST(WindowFrames, CountsFramesNotRequests) {
  struct Case {
    const char* What;
    int Frames;
    int RequestsPerFrame;
  };
  const Case cases[]{
      {"nothing drawn", 0, 1},
      {"one request a frame", 5, 1},
      {"a frame in several requests", 5, 6},
  };
  // One window for every case: the X server resets when its last client leaves.
  PlainWindow window;
  ASSERT_TRUE(window.Open()) << "no X display";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const programs::WindowFrames frames(window.Id());
    for (int i = 0; i < c.Frames; ++i) {
      window.DrawFrame(c.RequestsPerFrame);
      std::this_thread::sleep_for(30ms);  // about two frames at 60 a second
    }
    // The reports reach the counter's own connection a little later.
    for (int wait = 0; wait < 100 && frames.Count() < c.Frames; ++wait) std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(frames.Count(), c.Frames);
  }
}

}  // namespace
