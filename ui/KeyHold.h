// The one key (Space, Enter or a gamepad's A) as a short press or a hold. A
// short press chooses when it is let go; a press held for the hold's seconds
// turns one-button play on or off and chooses nothing. Choosing on the way up
// keeps a hold from choosing first what the ring is on ("Save and quit", a tile).
// A press shorter than the acceptance delay is taken for a tremor and chooses nothing.
#pragma once

#include <optional>

class KeyHold {
 public:
  static constexpr float Seconds = 2;  // how long the key must stay down for the gesture, unless set otherwise

  enum class Event {
    None,    // nothing completed in this frame
    Chosen,  // a press shorter than the hold and no shorter than the acceptance delay was let go
    Held,    // the key has been down for the hold: the gesture
  };

  float HoldSeconds = Seconds;  // 0: no hold, a long press is a choice too
  float AcceptSeconds = 0;      // a press shorter than this is no choice; 0: every press counts

  // Called once a frame with whether the key is down, whether it went down in
  // this frame (a tap quicker than a frame is pressed but no longer down) and the
  // frame's time. Key repeat is no new press: a press chooses at most once.
  Event Update(bool down, bool pressed, float time);
  // The key is held and has not yet been let go.
  bool Down() const { return Since.has_value(); }
  // When a hold under way completes, or none: the frame to ask for.
  std::optional<float> Due() const;

 private:
  std::optional<float> Since;  // when the key went down, while it stays down
  bool Done = false;           // the gesture fired during this hold
};
