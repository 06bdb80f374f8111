// Test support for a one-switch player who is always a little late: waits for
// the ring to come to the area and leave it, then presses Space that much later.
//
//   uitest::ChooseLate(gui, [&] { Frame(); }, target, 0.2f);
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "ui/Gui.h"

namespace uitest {

// False when the ring never came to the area within a minute of the clock.
inline bool ChooseLate(const Gui& gui, const std::function<void()>& frame, Rectangle area, float late) {
  const auto on = [&] { return gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), area); };
  const float until = gui.Time() + 60;
  while (!on() && gui.Time() < until) frame();
  if (!on()) return false;
  while (on()) frame();
  const float left = gui.Time();
  while (gui.Time() < left + late) frame();
  headless::PressKey(KEY_SPACE);
  frame();
  frame();
  return true;
}

}  // namespace uitest
