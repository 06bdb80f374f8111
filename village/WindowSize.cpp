/*
 * Turns a saved window size into one the monitor can show; Opening replaces an unusable size, fits
 * or caps it, and applies the minimum last.
 */
#include "village/WindowSize.h"

#include <algorithm>

namespace WindowSizes {

WindowSize FittedToMonitor(WindowSize window, WindowSize monitor) {
  if (monitor.Width <= 0 || monitor.Height <= 0) return window;
  if (monitor.Width * 0.95 >= window.Width && monitor.Height * 0.9 >= window.Height) return window;
  // A 1280 by 800 window on a 1280 by 800 monitor fails the width test (1216) and becomes 1152 by
  // 680.
  return {static_cast<int>(monitor.Width * 0.9), static_cast<int>(monitor.Height * 0.85)};
}

WindowSize Opening(const Settings& settings, WindowSize monitor) {
  WindowSize size{settings.WindowWidth, settings.WindowHeight};
  if (size.Width <= 0 || size.Height <= 0) size = {Settings{}.WindowWidth, Settings{}.WindowHeight};
  const bool known = monitor.Width > 0 && monitor.Height > 0;
  size = known ? FittedToMonitor(size, monitor)
               : WindowSize{std::min(size.Width, LargestWithoutMonitor.Width),
                            std::min(size.Height, LargestWithoutMonitor.Height)};
  // The minimum wins over the fit: on an 800 by 600 monitor the default size shrinks to 720 by
  // 510, then grows to 960 by 600.
  return {std::max(size.Width, Smallest.Width), std::max(size.Height, Smallest.Height)};
}

}  // namespace WindowSizes
