// Keyboard and gamepad navigation over the targets a frame registers: the keys
// that move the focus ring (or step the scan ring at once), choose and go back,
// and where a move in a direction lands.
#pragma once

#include <optional>
#include <span>

#include "platform/raylib.h"

// A move of the ring asked for by a key, the d-pad or the left stick.
enum class FocusMove { None, Next, Previous, Left, Right, Up, Down };

// Reads the navigation keys once per frame: Tab and Shift+Tab, the arrows (with
// the system's repeat), the d-pad of any gamepad, and the left stick, which
// repeats by itself while held over.
class FocusKeys {
 public:
  static constexpr float StickThreshold = 0.5f;  // how far the stick leans to count
  static constexpr float StickFirstRepeat = 0.45f;
  static constexpr float StickRepeat = 0.18f;

  // The move asked for in this frame, at the time on the Gui's clock.
  FocusMove Read(float time);
  // When a held stick moves the ring again, or none.
  std::optional<float> NextRepeat() const;

 private:
  FocusMove Stick(float time);

  FocusMove StickHeld = FocusMove::None;  // the direction the stick leans, if any
  float StickDue = 0;                     // when that direction repeats
};

namespace Focus {
// Space, Enter or a gamepad's A (the bottom face button) went down in this frame.
bool ChoosePressed();
// Space, Enter or a gamepad's A is held down.
bool ChooseDown();
// Enter (or the keypad's) is held down or went down in this frame.
bool EnterDownOrPressed();
// A gamepad's A is held down or went down in this frame.
bool PadChooseDownOrPressed();
// Escape or a gamepad's B (the right face button) went down in this frame.
bool BackPressed();
// A gamepad's Start went down in this frame.
bool SettingsPressed();

// The target the move lands on from `from`: the next or previous in order,
// wrapping, or the nearest whose centre lies in the direction, those in line
// with `from` first. `from` when nothing lies that way; 0 for an empty list.
int Neighbour(std::span<const Rectangle> targets, int from, FocusMove move);
}  // namespace Focus
