// raylib's keyboard and mouse queries over the shared input state.
#include "platform/Layer.h"
#include "platform/raylib.h"

using platform::InputState;
using platform::Layer;

bool IsKeyPressed(int key) {
  return key >= 0 && key < InputState::KeyCount && Layer().Input.Pressed.test(static_cast<std::size_t>(key));
}

bool IsKeyPressedRepeat(int key) {
  return key >= 0 && key < InputState::KeyCount && Layer().Input.Repeated.test(static_cast<std::size_t>(key));
}

int GetCharPressed() {
  auto &chars = Layer().Input.Chars;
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

void SetMouseCursor(int cursor) {
  auto &layer = Layer();
  layer.Cursor = cursor;
  if (layer.Window) layer.Window->SetCursor(cursor);
}
