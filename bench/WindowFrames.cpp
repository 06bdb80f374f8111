#include "bench/WindowFrames.h"

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <optional>
#include <stdexcept>

namespace programs {

namespace {

// Reports of one frame come within this many milliseconds of the X server's clock of each other.
constexpr Time SameFrame = 4;

}  // namespace

WindowFrames::WindowFrames(const std::string& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no X display to count a window's frames on");
  int event = 0, error = 0;
  if (!XDamageQueryExtension(display, &event, &error)) {
    XCloseDisplay(display);
    throw std::runtime_error("the X server has no damage extension: a window's frames cannot be counted");
  }
  // Every drawing request is reported, stamped with the server's time when it
  // drew: a late reader still sees when each came.
  const Damage damage = XDamageCreate(display, std::stoul(window, nullptr, 0), XDamageReportRawRectangles);
  // Creating it reports the whole window once, its contents so far: not a frame.
  XSync(display, False);
  for (XEvent created; XPending(display);) XNextEvent(display, &created);
  reader_ = std::jthread([this, display, damage, notify = event + XDamageNotify](std::stop_token stop) {
    std::optional<Time> last;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (!stop.stop_requested()) {
      if (!XPending(display)) {
        poll(&connection, 1, 20);
        continue;
      }
      XEvent report;
      XNextEvent(display, &report);
      if (report.type != notify) continue;
      const Time drawn = reinterpret_cast<const XDamageNotifyEvent&>(report).timestamp;
      if (!last || drawn - *last > SameFrame) frames_.fetch_add(1);
      last = drawn;
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
  });
}

WindowFrames::~WindowFrames() {
  reader_.request_stop();
  reader_.join();
}

}  // namespace programs
