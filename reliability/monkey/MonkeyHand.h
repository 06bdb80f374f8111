// The monkey's hand: scripts one frame of random input on the headless back
// end. Most clicks land on something the last frame drew (a button's label, a
// card, a tile, a plot), the rest anywhere; keys are the ones the screens and
// dialogs answer to and a few they do not; typed text mixes plain letters with
// characters no font draws. The hand has moods: a wild one that does all of
// that, and spells of calm play that only click what is drawn, so that rounds
// get far enough to pay.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/Headless.h"
#include "ui/Gui.h"

class MonkeyHand {
 public:
  // A hand whose every choice follows from the seed.
  explicit MonkeyHand(std::uint32_t seed);

  // Scripts the input of the next frame from what the last frame drew and the
  // interface's state; returns what it did, in a few words.
  std::string Act(const headless::Frame& last, const Gui& gui);

  // Whether an event with the probability happens (draws from the hand's generator).
  bool Chance(double probability);

 private:
  std::mt19937 Random;
  bool Calm = false;

  int Below(int n);
  std::string Wild(const headless::Frame& last, const Gui& gui);
  std::string Single(const headless::Frame& last, const Gui& gui);
  std::string Click(const headless::Frame& last, bool textOnly, bool dialog);
  std::string ClickAnywhere();
  std::string PressSomeKey(const Gui& gui);
  std::string TypeSomething();
  std::string Resize();
  std::string ChangeFrameStep();
};
