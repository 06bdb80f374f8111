// Test support for what a screen lets a player hear: a screen fixture with a
// recorder (HeardSpeech or HeardSounds) attached to its Gui, and the pointer
// put where it rests on no target, so that the rings speak rather than the
// mouse. Header-only.
//
//   class GridSpeech : public uitest::Listening<ScreenTest, uitest::HeardSpeech> {};
//   TEST_F(GridSpeech, ...) {
//     PointerAway();
//     Press(KEY_TAB);
//     EXPECT_EQ(heard.Moves(), (std::vector<std::string>{"Row 1, column 3, empty"}));
//   }
#pragma once

#include "platform/Headless.h"

namespace uitest {

template <class ScreenFixture, class Recorder>
class Listening : public ScreenFixture {
 protected:
  // The pointer in the canvas's corner, on no target: the mouse says nothing,
  // and the first key shows the ring where it is.
  static void PointerAway() { headless::SetMousePosition({1590, 990}); }

  Recorder heard{this->gui};
};

}  // namespace uitest
