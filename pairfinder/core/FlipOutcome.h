// Pairfinder's flip outcome: what turning one card did.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// What one flip did: nothing, opened a card of an unfinished attempt, found a set, or missed.
enum class FlipOutcome { NotFlipped = 0, Opened = 1, Found = 2, Missed = 3 };

// The member name ("NotFlipped"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(FlipOutcome value) {
  switch (value) {
    case FlipOutcome::NotFlipped: return "NotFlipped";
    case FlipOutcome::Opened: return "Opened";
    case FlipOutcome::Found: return "Found";
    case FlipOutcome::Missed: return "Missed";
  }
  return {};
}

}  // namespace pairfinder
