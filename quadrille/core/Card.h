// Quadrille's playing card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quadrille/core/Suit.h"

namespace quadrille {

// One playing card: rank 2 to 10, 11 jack, 12 queen, 13 king, 14 ace.
struct Card {
  // 2 to 14.
  std::int32_t Rank = 2;
  // The suit.
  quadrille::Suit Suit = quadrille::Suit::Spades;

  // The corner text: "2" to "10", "J", "Q", "K" or "A".
  std::string Letter() const;
  // True for hearts and diamonds.
  bool IsRed() const;
  // The card in words, for example "Queen of hearts".
  std::string Name() const;
  // Whether the rank lies in 2..14 and the suit is defined.
  bool IsValid() const;

  // The 52 cards: suits in value order, ranks 2 to 14 within each suit.
  static const std::vector<Card>& All();

  bool operator==(const Card&) const = default;
};

}  // namespace quadrille
