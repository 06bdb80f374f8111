// Pairfinder's flip result: what turning one card did and earned.
#pragma once

#include <optional>

#include "pairfinder/core/FlipOutcome.h"
#include "pairfinder/core/Surprise.h"
#include "village/ResourceBag.h"

namespace pairfinder {

// What one flip did and earned.
struct FlipResult {
  FlipOutcome Outcome = FlipOutcome::NotFlipped;  // what the flip did
  std::optional<pairfinder::Surprise> Surprise;   // present when the flipped card hid one
  ResourceBag Gains;                              // everything this flip earned, possibly nothing
  bool Streak = false;                            // the flip completed a set while the players were already on a streak

  bool operator==(const FlipResult&) const = default;
};

}  // namespace pairfinder
