// Keyboard and mouse state as the frame sees it. Back ends write events into
// it (GLFW callbacks during the poll, the headless script directly);
// EndDrawing clears the one-frame events before polling again.
#pragma once

#include <array>
#include <bitset>
#include <deque>

#include "platform/raylib.h"

namespace platform {

struct InputState {
  static constexpr int KeyCount = 512;
  static constexpr int ButtonCount = 8;
  static constexpr std::size_t MaxQueuedChars = 256;

  std::bitset<KeyCount> Pressed;
  std::bitset<KeyCount> Repeated;
  std::array<bool, ButtonCount> ButtonPressed{};
  std::deque<int> Chars;
  Vector2 Mouse{};

  // Records key events; keys outside the table are ignored.
  void Press(int key);
  void Repeat(int key);
  void PressButton(int button);
  // Queues a typed code point (dropped when the queue is full).
  void Type(int codepoint);
  // Forgets this frame's presses, repeats and typed characters.
  void ClearFrameEvents();
};

}  // namespace platform
