// A key held down for a while, as a gesture: holding Space or Enter for two
// seconds turns one-button play on or off on any screen.
#pragma once

#include <optional>

class KeyHold {
 public:
  static constexpr float Seconds = 2;  // how long the key must stay down

  // Called once a frame with whether the key is down and the frame's time; true
  // in the one frame in which it has been down for Seconds. The key must be let
  // go before the gesture counts again.
  bool Update(bool down, float time);
  // When a hold under way completes, or none: the frame to ask for.
  std::optional<float> Due() const;

 private:
  std::optional<float> Since;  // when the key went down, while it stays down
  bool Done = false;           // the gesture fired during this hold
};
