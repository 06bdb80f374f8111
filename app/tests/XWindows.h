// The test's side of the X server: finding the game's window, closing it the
// way a window manager's close button does, and moving and reading the focus. Kept apart because Xlib's macros
// clash with GoogleTest's names.
#pragma once

#include <string>

namespace xwindows {

// Whether an X server can be reached at DISPLAY; the reason in error when not.
bool CanConnect(std::string& error);
// Waits up to the seconds for a mapped top-level window with exactly this title.
bool WaitForWindow(const std::string& title, double seconds);
// Sends WM_DELETE_WINDOW to the window with this title; false when there is none.
bool RequestClose(const std::string& title);
// The number of mapped top-level windows with exactly this title.
int CountWindows(const std::string& title);
// Gives the keyboard focus to the root window, away from every application window.
bool FocusAway();
// Waits up to the seconds for the keyboard focus to be on the top-level window with this title.
bool WaitForFocus(const std::string& title, double seconds);

}  // namespace xwindows
