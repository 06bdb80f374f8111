// Quadrille's suits.
#pragma once

#include <cstdint>
#include <string_view>

#include "village/MemberNames.h"

namespace quadrille {

// The four suits of the deck; the numbers are the stored values.
enum class Suit : std::int32_t { Spades = 0, Hearts = 1, Diamonds = 2, Clubs = 3 };

// The member name ("Spades"), used in picture paths and the saved board; empty for an undefined value.
constexpr std::string_view MemberName(Suit suit) {
  switch (suit) {
    case Suit::Spades: return "Spades";
    case Suit::Hearts: return "Hearts";
    case Suit::Diamonds: return "Diamonds";
    case Suit::Clubs: return "Clubs";
  }
  return {};
}

}  // namespace quadrille
