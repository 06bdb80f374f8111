/*
 * Runs a table of saved window and monitor sizes through WindowSizes::Opening and compares the
 * width and height it returns with the expected ones.
 */
#include <gtest/gtest.h>

#include <climits>

#include "village/WindowSize.h"

namespace {

TEST(WindowSize, ASavedSizeOpensInRangeOfTheMonitor) {
  struct Case {
    const char* Name;
    WindowSize Saved, Monitor, Expected;
  };
  const WindowSize fullHd{1920, 1080}, unknown{0, 0};
  // An oversized save on the 1920 by 1080 monitor becomes 1728 by 918, 90% of its width and 85% of
  // its height. One side too large replaces both, so 1280 by 1000 also gives 1728 by 918, but one
  // side too small is raised alone: 500 by 700 gives 960 by 700.
  const Case cases[]{
      {"a new save's size", {1280, 800}, fullHd, {1280, 800}},
      {"too large for the monitor", {3000, 2000}, fullHd, {1728, 918}},
      {"past what X11 can make", {40000, 40000}, fullHd, {1728, 918}},
      {"at the 16-bit limit", {65535, 65535}, fullHd, {1728, 918}},
      {"at the 32-bit limit", {INT_MAX, INT_MAX}, fullHd, {1728, 918}},
      {"only too tall", {1280, 1000}, fullHd, {1728, 918}},
      {"zero by zero", {0, 0}, fullHd, {1280, 800}},
      {"negative", {-5, -5}, fullHd, {1280, 800}},
      {"only the width negative", {INT_MIN, 700}, fullHd, {1280, 800}},
      {"below the smallest window", {300, 200}, fullHd, {960, 600}},
      {"only narrower than the smallest", {500, 700}, fullHd, {960, 700}},
      {"a monitor smaller than the smallest window", {1280, 800}, {800, 600}, {960, 600}},
      {"no monitor known, in range", {1280, 800}, unknown, {1280, 800}},
      {"no monitor known, too large", {INT_MAX, 65535}, unknown, {3840, 2160}},
      {"no monitor known, too small", {1, 1}, unknown, {960, 600}},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.WindowWidth = c.Saved.Width;
    settings.WindowHeight = c.Saved.Height;
    const WindowSize opened = WindowSizes::Opening(settings, c.Monitor);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the name tells
    // which row failed.
    EXPECT_EQ(opened.Width, c.Expected.Width) << c.Name;
    EXPECT_EQ(opened.Height, c.Expected.Height) << c.Name;
  }
}

}  // namespace
