// Keyboard and mouse state as the frame sees it. Back ends write events into
// it (GLFW callbacks during the poll, the headless script directly);
// EndDrawing clears the one-frame events before polling again. Every event
// that may change what the next frame shows (a press, a key let go, a typed
// character, the mouse moving, a window event, a gamepad plugged in or out, a
// gamepad button going down or up, an axis moving by AxisWakeStep) also marks
// the state as woken, which ends a wait for events (WaitEventsTimeout). A
// gamepad read that finds everything as it was wakes nothing.
#pragma once

#include <array>
#include <bitset>
#include <deque>

#include "platform/raylib.h"

namespace platform {

// One gamepad as its mapping reports it, in raylib's button and axis numbers.
struct GamepadInput {
  static constexpr int ButtonCount = 18;  // GAMEPAD_BUTTON_UNKNOWN .. GAMEPAD_BUTTON_RIGHT_THUMB
  static constexpr int AxisCount = 6;     // GAMEPAD_AXIS_LEFT_X .. GAMEPAD_AXIS_RIGHT_TRIGGER

  // How far an axis moves from where it last woke the loop before it wakes it again.
  static constexpr float AxisWakeStep = 0.05f;

  bool Available = false;
  std::bitset<ButtonCount> Down;
  std::bitset<ButtonCount> Pressed;  // went down in this frame
  std::array<float, AxisCount> Axes{};
  std::array<float, AxisCount> AxesWoken{};  // each axis where it last woke the loop
};

struct InputState {
  static constexpr int KeyCount = 512;
  static constexpr int ButtonCount = 8;
  static constexpr int GamepadCount = 4;
  static constexpr std::size_t MaxQueuedChars = 256;

  std::bitset<KeyCount> Pressed;
  std::bitset<KeyCount> Repeated;
  std::bitset<KeyCount> Down;  // held now; kept across frames until released
  std::array<GamepadInput, GamepadCount> Gamepads{};
  std::array<bool, ButtonCount> ButtonPressed{};
  std::deque<int> Chars;
  Vector2 Mouse{};
  bool Woken = false;               // an event arrived since the one-frame events were cleared
  bool WokenBeyondPointer = false;  // and one of them was more than the mouse moving

  // Records key events; keys outside the table are ignored.
  void Press(int key);
  void Repeat(int key);
  // The key is held (true) or was let go (false); letting go wakes.
  void Hold(int key, bool down);
  void PressButton(int button);
  // Queues a typed code point (dropped when the queue is full).
  void Type(int codepoint);
  // Moves the mouse (window pixels); only a move wakes.
  void MoveMouse(Vector2 position);
  // A window event: resized, exposed, focused, maximized, moved, a monitor changed.
  void Notice() { Wake(); }
  // Any event but the mouse moving.
  void Wake() { Woken = WokenBeyondPointer = true; }
  // Connects (or disconnects, which lets go of everything) a gamepad; a change wakes.
  void ConnectGamepad(int pad, bool available);
  // A gamepad button's state; going down counts as a press in this frame, and a change wakes.
  void GamepadButton(int pad, int button, bool down);
  // A gamepad axis, -1 to 1; wakes when it moved by AxisWakeStep since it last did.
  void GamepadAxis(int pad, int axis, float value);
  // Forgets this frame's presses, repeats and typed characters.
  void ClearFrameEvents();
};

}  // namespace platform
