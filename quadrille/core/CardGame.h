// Quadrille's rule sets: Poker Hands and Make 21.
#pragma once

#include <cstdint>
#include <string_view>

#include "village/MemberNames.h"

namespace quadrille {

// Which rule set a round plays; the numbers are the stored values and index CardRules::All().
enum class CardGame : std::int32_t { PokerHands = 0, Make21 = 1 };

// The member name ("PokerHands", "Make21") as the saved board writes it; empty for an undefined value.
constexpr std::string_view MemberName(CardGame game) {
  switch (game) {
    case CardGame::PokerHands: return "PokerHands";
    case CardGame::Make21: return "Make21";
  }
  return {};
}

}  // namespace quadrille
