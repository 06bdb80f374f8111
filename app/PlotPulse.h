// The pulse of the empty plots while a building waits for one: the outline
// breathes after placing starts and after each input, then rests at full
// strength, so that a screen left alone draws nothing and the free plots stay
// plainly marked. It always comes to rest within 2 s of the last input.
#pragma once

#include <optional>

class Gui;

class PlotPulse {
 public:
  static constexpr float Speed = 5;                             // radians a second
  static constexpr float Beat = 2 * 3.14159265358979f / Speed;  // one breath, about 1.26 s
  static constexpr float AfterInput = 0.7f;                     // seconds it goes on at least after an input

  // The outline's opacity in this frame (1 at rest). A frame with input starts a
  // resting pulse again, or makes a running one go on until the first whole
  // beat at least AfterInput later; while it pulses, the interface is asked for
  // every refresh.
  float Alpha(Gui& gui, bool input);
  // Placing ended: the next Alpha starts afresh.
  void Stop() { Start.reset(); }

 private:
  std::optional<float> Start;  // when the current pulse began, at full strength
  float End = 0;               // when it comes to rest: a whole number of beats after Start
};
