/*
 * Finds a window by title among the root window's direct children and resizes it over an X
 * connection of its own, so the request comes from a client other than the window's owner.
 */
#include "OutsideResize.h"

#include <X11/Xlib.h>

#include <cstring>

namespace fixtures {

bool ResizeFromOutside(const char* title, int width, int height) {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  ::Window window = 0, root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    // The first match ends the search; each fetched name is freed whether it matched or not.
    for (unsigned i = 0; i < count && !window; ++i) {
      char* name = nullptr;
      if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0) window = children[i];
      if (name) XFree(name);
    }
    if (children) XFree(children);
  }
  if (window) {
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Waits until the server has handled the resize before the connection closes.
    XSync(display, False);
  }
  XCloseDisplay(display);
  return window != 0;
}

}  // namespace fixtures
