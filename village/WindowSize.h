#pragma once

#include "village/Settings.h"

// A window or monitor size in pixels.
struct WindowSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowSize&) const = default;
};

namespace WindowSizes {

// The smallest window the screens are laid out for.
inline constexpr WindowSize Smallest{960, 600};
// The largest window opened when the monitor's size is unknown.
inline constexpr WindowSize LargestWithoutMonitor{3840, 2160};

// The size of a window on a monitor: unchanged when it fits comfortably (95 %
// of the monitor's width, 90 % of its height) or the monitor is unknown (0 by
// 0), else 90 % by 85 % of the monitor, truncated.
WindowSize FittedToMonitor(WindowSize window, WindowSize monitor);

// The size a window opens at for the saved settings on the monitor it opens on
// (0 by 0 when unknown): a non-positive size counts as absent (a new save's),
// a size too large for the monitor is fitted to it, and the result is at least
// Smallest (and at most LargestWithoutMonitor without a monitor), whatever the
// file held.
WindowSize Opening(const Settings& settings, WindowSize monitor);

}  // namespace WindowSizes
