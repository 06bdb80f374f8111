#include "platform/InputState.h"

namespace platform {

void InputState::Press(int key) {
  if (key >= 0 && key < KeyCount) Pressed.set(static_cast<std::size_t>(key));
  Woken = true;
}

void InputState::Repeat(int key) {
  if (key >= 0 && key < KeyCount) Repeated.set(static_cast<std::size_t>(key));
  Woken = true;
}

void InputState::PressButton(int button) {
  if (button >= 0 && button < ButtonCount) ButtonPressed[static_cast<std::size_t>(button)] = true;
  Woken = true;
}

void InputState::Type(int codepoint) {
  if (codepoint > 0 && Chars.size() < MaxQueuedChars) Chars.push_back(codepoint);
  Woken = true;
}

void InputState::MoveMouse(Vector2 position) {
  if (position.x != Mouse.x || position.y != Mouse.y) Woken = true;
  Mouse = position;
}

void InputState::ClearFrameEvents() {
  Pressed.reset();
  Repeated.reset();
  ButtonPressed.fill(false);
  Chars.clear();
  Woken = false;
}

}  // namespace platform
