#include "ui/KeyHold.h"

bool KeyHold::Update(bool down, float time) {
  if (!down) {
    Since.reset();
    Done = false;
    return false;
  }
  if (!Since) Since = time;
  if (Done || time - *Since < Seconds) return false;
  Done = true;
  return true;
}

std::optional<float> KeyHold::Due() const {
  if (!Since || Done) return std::nullopt;
  return *Since + Seconds;
}
