// Quadrille's line score: what a full line is and pays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quadrille/core/Card.h"

namespace quadrille {

// What one full line is and how many units of its sign's resource it pays.
struct LineScore {
  // What the line is, as shown to the player ("Full house", "A line of 21").
  std::string Name;
  // Units of the line's sign it pays; 0 pays nothing.
  std::int32_t Pay = 0;

  // The ten poker hands, best first, from "Royal flush" (6) to "No hand" (0).
  static const std::vector<LineScore>& Hands();
  // The poker hand of a five-card line, whatever the order of the cards; "No hand" for any other count.
  static LineScore OfPokerHand(const std::vector<Card>& cards);
  // The Make 21 verdict on a line's total: 21 pays 2, 17 to 20 pay 1, anything else nothing.
  static LineScore OfSum(const std::vector<Card>& cards);
  // The blackjack total: pictures count 10, an ace 11 or 1 while the sum is above 21.
  static std::int32_t Total(const std::vector<Card>& cards);

  bool operator==(const LineScore&) const = default;
};

}  // namespace quadrille
