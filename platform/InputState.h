// Keyboard and mouse state as the frame sees it. Back ends write events into
// it (GLFW callbacks during the poll, the headless script directly);
// EndDrawing clears the one-frame events before polling again. Every event
// that may change what the next frame shows (a press, a typed character, the
// mouse moving, a window event) also marks the state as woken, which ends a
// wait for events (WaitEventsTimeout).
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
  bool Woken = false;  // an event arrived since the one-frame events were cleared


  // Records key events; keys outside the table are ignored.
  void Press(int key);
  void Repeat(int key);
  void PressButton(int button);
  // Queues a typed code point (dropped when the queue is full).
  void Type(int codepoint);
  // Moves the mouse (window pixels); only a move wakes.
  void MoveMouse(Vector2 position);
  // A window event: resized, exposed, focused, maximized, moved, a monitor changed.
  void Notice() { Woken = true; }
  // Forgets this frame's presses, repeats and typed characters.
  void ClearFrameEvents();
};

}  // namespace platform
