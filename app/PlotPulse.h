// The pulse of the empty plots while a building waits for one: the outline
// breathes for two beats after placing starts and after each input, then rests
// at full strength, so that a screen left alone draws nothing and the free
// plots stay plainly marked.
#pragma once

#include <optional>

class Gui;

class PlotPulse {
 public:
  static constexpr float Speed = 5;  // radians a second: one beat in about 1.26 s
  static constexpr int Beats = 2;    // beats after the start and after each input

  // The outline's opacity in this frame (1 at rest). A frame with input starts a
  // resting pulse again, or lets a running one finish its beat and beat twice
  // more; while it pulses, the interface is asked for every refresh.
  float Alpha(Gui& gui, bool input);
  // Placing ended: the next Alpha starts afresh.
  void Stop() { Start.reset(); }

 private:
  std::optional<float> Start;  // when the current pulse began, at full strength
  float End = 0;               // when it comes to rest: a whole number of beats after Start
};
