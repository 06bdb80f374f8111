#include "app/tests/XWindows.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace xwindows {

namespace {

// One connection for one question, closed when done. The X server may refuse a client for a
// moment right after another one went away, so opening is tried for up to two seconds.
class Connection {
 public:
  Connection() : display_(XOpenDisplay(nullptr)) {
    for (int tries = 0; !display_ && tries < 20; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      display_ = XOpenDisplay(nullptr);
    }
  }
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ::Display* Get() const { return display_; }

 private:
  ::Display* display_;
};

// The mapped top-level window with that title, or 0.
::Window Find(::Display* display, const std::string& title) {
  ::Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name && title == name &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
      found = children[i];
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool CanConnect(std::string& error) {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    error = "DISPLAY is not set: run under xvfb-run";
    return false;
  }
  Connection connection;
  if (!connection.Get()) error = std::string("cannot reach the X server ") + name;
  return connection.Get() != nullptr;
}

bool WaitForWindow(const std::string& title, double seconds) {
  Connection connection;
  if (!connection.Get()) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (Find(connection.Get(), title)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool RequestClose(const std::string& title) {
  Connection connection;
  ::Display* display = connection.Get();
  if (!display) return false;
  const ::Window window = Find(display, title);
  if (!window) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return true;
}

}  // namespace xwindows
