/*
 * Finds, closes and refocuses windows of a running program through Xlib, for tests that watch it
 * from outside. Each public call that talks to the server opens its own Connection and closes it
 * on return, so no state is carried from one call to the next. Windows are matched by exact title
 * among the direct children of the root. The waiting calls ask again every 100 milliseconds until
 * their time is up, while the others act once. An unreachable server gives false or 0, and only
 * CanConnect tells the reason.
 */
#include "app/tests/XWindows.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace xwindows {

namespace {

// One connection for one question, closed when done. The X server may refuse a client for a
// moment right after another one went away, so opening is tried for up to two seconds.
class Connection {
 public:
  // The first try is made here and up to 20 more follow, each after a pause of 100 milliseconds.
  // If they all fail display_ stays null, so users must check Get() first.
  Connection() : display_(XOpenDisplay(nullptr)) {
    for (int tries = 0; !display_ && tries < 20; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      display_ = XOpenDisplay(nullptr);
    }
  }
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  // A copy would close the same display a second time.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ::Display* Get() const { return display_; }

 private:
  ::Display* display_;
};

// The mapped top-level windows with that title, in stacking order.
std::vector<::Window> FindAll(::Display* display, const std::string& title) {
  ::Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<::Window> found;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    // A window may have no name, so name is checked before it is compared. The attributes are
    // asked for only when the title matches.
    if (XFetchName(display, children[i], &name) && name && title == name &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
      found.push_back(children[i]);
    // Xlib allocates each name and the list of children, and both must go back through XFree,
    // whether or not the window matched.
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

// The mapped top-level window with that title, or 0.
::Window Find(::Display* display, const std::string& title) {
  const std::vector<::Window> found = FindAll(display, title);
  // XQueryTree lists from bottom to top, so of several matches this is the lowest in the stack.
  return found.empty() ? 0 : found.front();
}

// The top-level window (a child of the root) that holds window, or 0 for the root and none.
::Window TopLevelOf(::Display* display, ::Window window) {
  const ::Window rootWindow = DefaultRootWindow(display);
  // The focus may be None (0) or PointerRoot, which are special values and not windows, so they
  // must not reach XQueryTree. From a real window the loop climbs parent by parent until the
  // parent is the root.
  while (window != 0 && window != PointerRoot && window != rootWindow) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == rootWindow) return window;
    window = parent;
  }
  return 0;
}

}  // namespace

bool CanConnect(std::string& error) {
  const char* name = std::getenv("DISPLAY");
  // Checked before connecting, so a missing DISPLAY is reported at once and not after all the
  // retries.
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
  // The time starts once the connection is open, so its retries are not counted. With 0 seconds
  // the loop does not look even once.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (Find(connection.Get(), title)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// True means that the request was sent, not that the window has closed: the program decides what
// to do with it.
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
  // With an empty event mask the server sends the event to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return true;
}

int CountWindows(const std::string& title) {
  Connection connection;
  if (!connection.Get()) return 0;
  return static_cast<int>(FindAll(connection.Get(), title).size());
}

bool FocusAway() {
  Connection connection;
  ::Display* display = connection.Get();
  if (!display) return false;
  XSetInputFocus(display, DefaultRootWindow(display), RevertToNone, CurrentTime);
  // Waits until the server has handled the request, so the focus has been moved when this returns.
  XSync(display, False);
  return true;
}

bool WaitForFocus(const std::string& title, double seconds) {
  Connection connection;
  ::Display* display = connection.Get();
  if (!display) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may be on an inner window, so it is traced up to its top-level window before
    // comparing.
    const ::Window top = TopLevelOf(display, focus);
    const ::Window game = Find(display, title);
    // Without the test for 0, no focused window and no window of that title would count as a
    // match.
    if (top != 0 && top == game) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace xwindows
