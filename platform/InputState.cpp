/*
 * Folds events into the state that the input queries read. Presses, repeats and typed characters
 * gather until ClearFrameEvents, while held keys, axes and the pointer carry over. Setters that
 * wake only on a change compare with the stored value first, so the comparison must stay ahead of
 * the write.
 */
#include "platform/InputState.h"

#include <cmath>

namespace platform {

// A key outside the table sets no bit but still wakes, unlike in Hold.
void InputState::Press(int key) {
  if (key >= 0 && key < KeyCount) Pressed.set(static_cast<std::size_t>(key));
  Wake();
}

void InputState::Repeat(int key) {
  if (key >= 0 && key < KeyCount) Repeated.set(static_cast<std::size_t>(key));
  Wake();
}

void InputState::Hold(int key, bool down) {
  if (key < 0 || key >= KeyCount) return;
  // A key let go is an event too: Space and Enter choose on the way up.
  if (!down && Down.test(static_cast<std::size_t>(key))) Wake();
  Down.set(static_cast<std::size_t>(key), down);
}

void InputState::ConnectGamepad(int pad, bool available) {
  if (pad < 0 || pad >= GamepadCount) return;
  GamepadInput& gamepad = Gamepads[static_cast<std::size_t>(pad)];
  if (gamepad.Available != available) Wake();
  // Resetting also clears Available, so the change has to be detected before this.
  if (!available) gamepad = {};
  gamepad.Available = available;
}

void InputState::GamepadButton(int pad, int button, bool down) {
  if (pad < 0 || pad >= GamepadCount || button < 0 || button >= GamepadInput::ButtonCount) return;
  GamepadInput& gamepad = Gamepads[static_cast<std::size_t>(pad)];
  const auto bit = static_cast<std::size_t>(button);
  // Only the step from up to down is a press: reports of down, down, up give one press and two
  // wakes.
  if (down && !gamepad.Down.test(bit)) gamepad.Pressed.set(bit);
  if (down != gamepad.Down.test(bit)) Wake();
  gamepad.Down.set(bit, down);
}

void InputState::GamepadAxis(int pad, int axis, float value) {
  if (pad < 0 || pad >= GamepadCount || axis < 0 || axis >= GamepadInput::AxisCount) return;
  GamepadInput& gamepad = Gamepads[static_cast<std::size_t>(pad)];
  const auto index = static_cast<std::size_t>(axis);
  gamepad.Axes[index] = value;
  // A resting stick's noise wakes nothing; a lean does, as it comes and goes.
  if (std::fabs(value - gamepad.AxesWoken[index]) >= GamepadInput::AxisWakeStep) {
    // The mark moves only on a wake, so slow drift adds up: from 0, a reading of 0.03 is quiet,
    // then 0.06 wakes.
    gamepad.AxesWoken[index] = value;
    Wake();
  }
}

void InputState::PressButton(int button) {
  if (button >= 0 && button < ButtonCount) ButtonPressed[static_cast<std::size_t>(button)] = true;
  Wake();
}

void InputState::Type(int codepoint) {
  if (codepoint > 0 && Chars.size() < MaxQueuedChars) Chars.push_back(codepoint);
  Wake();
}

void InputState::MoveMouse(Vector2 position) {
  if (position.x != Mouse.x || position.y != Mouse.y) Woken = true;  // the pointer alone
  Mouse = position;
}

// Down stays, or held keys would seem released.
void InputState::ClearFrameEvents() {
  Pressed.reset();
  Repeated.reset();
  ButtonPressed.fill(false);
  Chars.clear();
  Woken = WokenBeyondPointer = false;
  for (GamepadInput& gamepad : Gamepads) gamepad.Pressed.reset();
}

}  // namespace platform
