// Resizing a window as another client of the display would (a window manager,
// the player's drag), kept apart from raylib.h, whose names Xlib's headers share.
#pragma once

namespace fixtures {

// Resizes the top-level window of that title through a connection of its own;
// false when the display or no such window is there.
bool ResizeFromOutside(const char* title, int width, int height);

}  // namespace fixtures
