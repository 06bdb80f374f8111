#include "platform/InputState.h"

namespace platform {

void InputState::Press(int key) {
  if (key >= 0 && key < KeyCount) Pressed.set(static_cast<std::size_t>(key));
}

void InputState::Repeat(int key) {
  if (key >= 0 && key < KeyCount) Repeated.set(static_cast<std::size_t>(key));
}

void InputState::PressButton(int button) {
  if (button >= 0 && button < ButtonCount) ButtonPressed[static_cast<std::size_t>(button)] = true;
}

void InputState::Type(int codepoint) {
  if (codepoint > 0 && Chars.size() < MaxQueuedChars) Chars.push_back(codepoint);
}

void InputState::ClearFrameEvents() {
  Pressed.reset();
  Repeated.reset();
  ButtonPressed.fill(false);
  Chars.clear();
}

}  // namespace platform
