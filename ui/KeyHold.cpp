#include "ui/KeyHold.h"

KeyHold::Event KeyHold::Update(bool down, bool pressed, float time) {
  if (!down) {
    // Let go: a press not yet turned into the gesture is a choice, as is a tap
    // that went down and up between two frames, when it lasted the acceptance delay.
    const float lasted = Since ? time - *Since : 0;
    const bool chosen = (Since ? !Done : pressed) && (AcceptSeconds <= 0 || lasted >= AcceptSeconds);
    Since.reset();
    Done = false;
    return chosen ? Event::Chosen : Event::None;
  }
  if (!Since) Since = time;
  if (Done || HoldSeconds <= 0 || time - *Since < HoldSeconds) return Event::None;
  Done = true;
  return Event::Held;
}

std::optional<float> KeyHold::Due() const {
  if (!Since || Done || HoldSeconds <= 0) return std::nullopt;
  return *Since + HoldSeconds;
}
