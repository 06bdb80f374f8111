// Pairfinder's surprise: what can hide under a card.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// What can hide under a card: one more peek, or a gift of the card's resource.
enum class Surprise { Peek = 0, Gift = 1 };

// The member name ("Peek"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(Surprise value) {
  switch (value) {
    case Surprise::Peek: return "Peek";
    case Surprise::Gift: return "Gift";
  }
  return {};
}

}  // namespace pairfinder
