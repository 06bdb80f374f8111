// The sound of a card turned: a surprise under it, a set it completes, or the
// card alone (also the second card of a miss, whose sound comes as it turns back).
#pragma once

#include "pairfinder/core/FlipResult.h"
#include "ui/Cue.h"

namespace pairfinder {

inline Cue FlipCue(const FlipResult& result) {
  if (result.Surprise) return Cue::Surprise;
  return result.Outcome == FlipOutcome::Found ? Cue::SetFound : Cue::CardTurned;
}

}  // namespace pairfinder
