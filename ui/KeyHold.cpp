#include "ui/KeyHold.h"

KeyHold::Event KeyHold::Update(bool down, bool pressed, float time) {
  if (!down) {
    // Let go: a press not yet turned into the gesture is a choice, as is a tap
    // that went down and up between two frames.
    const bool chosen = Since ? !Done : pressed;
    Since.reset();
    Done = false;
    return chosen ? Event::Chosen : Event::None;
  }
  if (!Since) Since = time;
  if (Done || time - *Since < Seconds) return Event::None;
  Done = true;
  return Event::Held;
}

std::optional<float> KeyHold::Due() const {
  if (!Since || Done) return std::nullopt;
  return *Since + Seconds;
}
