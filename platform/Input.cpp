// raylib's keyboard and mouse queries over the shared input state.
#include "platform/Layer.h"
#include "platform/raylib.h"

using platform::InputState;
using platform::Layer;

// The range check must come first, as bitset's test throws for an index past the end. Asking
// doesn't use up the press: it stays true until ClearFrameEvents.
bool IsKeyPressed(int key) {
  return key >= 0 && key < InputState::KeyCount && Layer().Input.Pressed.test(static_cast<std::size_t>(key));
}

// Press and Repeat fill separate sets, so a caller that wants both must ask for both.
bool IsKeyPressedRepeat(int key) {
  return key >= 0 && key < InputState::KeyCount && Layer().Input.Repeated.test(static_cast<std::size_t>(key));
}

bool IsKeyDown(int key) {
  return key >= 0 && key < InputState::KeyCount && Layer().Input.Down.test(static_cast<std::size_t>(key));
}

namespace {
// The gamepad's state, or none for a number outside the table.
const platform::GamepadInput* Pad(int gamepad) {
  if (gamepad < 0 || gamepad >= InputState::GamepadCount) return nullptr;
  return &Layer().Input.Gamepads[static_cast<std::size_t>(gamepad)];
}

// Accepts 0 to 17; the callers rely on it to keep test from throwing.
bool ValidButton(int button) { return button >= 0 && button < platform::GamepadInput::ButtonCount; }
}  // namespace

bool IsGamepadAvailable(int gamepad) {
  const platform::GamepadInput* pad = Pad(gamepad);
  return pad && pad->Available;
}

// Available isn't consulted here; ConnectGamepad empties the button sets on a disconnect.
bool IsGamepadButtonPressed(int gamepad, int button) {
  const platform::GamepadInput* pad = Pad(gamepad);
  return pad && ValidButton(button) && pad->Pressed.test(static_cast<std::size_t>(button));
}

bool IsGamepadButtonDown(int gamepad, int button) {
  const platform::GamepadInput* pad = Pad(gamepad);
  return pad && ValidButton(button) && pad->Down.test(static_cast<std::size_t>(button));
}

// An axis or pad outside the tables reads as 0, the same as a centred stick.
float GetGamepadAxisMovement(int gamepad, int axis) {
  const platform::GamepadInput* pad = Pad(gamepad);
  if (!pad || axis < 0 || axis >= platform::GamepadInput::AxisCount) return 0;
  return pad->Axes[static_cast<std::size_t>(axis)];
}

// Removes the character it returns, so call it until it gives 0 to read all that was typed. Type
// never queues 0, which leaves that value free to mean empty.
int GetCharPressed() {
  auto& chars = Layer().Input.Chars;
  if (chars.empty()) return 0;
  const int c = chars.front();
  chars.pop_front();
  return c;
}

Vector2 GetMousePosition() { return Layer().Input.Mouse; }

bool IsMouseButtonPressed(int button) {
  return button >= 0 && button < InputState::ButtonCount &&
         Layer().Input.ButtonPressed[static_cast<std::size_t>(button)];
}

// The choice is stored even when there is no window to apply it to.
void SetMouseCursor(int cursor) {
  auto& layer = Layer();
  layer.Cursor = cursor;
  if (layer.Window) layer.Window->SetCursor(cursor);
}
