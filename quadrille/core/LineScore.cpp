/*
 * Scores a full line of cards under either rule set. The poker side sorts the ranks, groups equal
 * ones and picks an entry from a fixed table of hands; the Make 21 side adds up the cards and
 * words the verdict from the total.
 */
#include "quadrille/core/LineScore.h"

#include <algorithm>
#include <array>
#include <functional>

namespace quadrille {

namespace {

constexpr std::int32_t kAce = 14;
constexpr std::int32_t kTarget = 21;

// The values are indexes into Hands(), so both lists must keep the same order.
enum Hand : std::size_t {
  RoyalFlush,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPair,
  OnePair,
  NoHand
};

// Group sizes of equal ranks, largest first; `ranks` is sorted ascending.
std::vector<int> GroupSizes(const std::array<std::int32_t, 5>& ranks) {
  std::vector<int> sizes;
  // Sorted input puts equal ranks side by side, so looking one back is enough: 3, 3, 3, 7, 7 gives
  // sizes 3 and 2.
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (i > 0 && ranks[i] == ranks[i - 1])
      ++sizes.back();
    else
      sizes.push_back(1);
  }
  std::sort(sizes.begin(), sizes.end(), std::greater<>());
  return sizes;
}

// Needs exactly five cards, since the ranks go into an array of five; OfPokerHand checks the count
// first. The tests run from the best hand down, so a straight flush is not taken for a plain
// flush.
Hand HandOf(const std::vector<Card>& cards) {
  std::array<std::int32_t, 5> ranks{};
  std::transform(cards.begin(), cards.end(), ranks.begin(), [](const Card& c) { return c.Rank; });
  std::sort(ranks.begin(), ranks.end());
  const std::vector<int> sizes = GroupSizes(ranks);
  const bool flush =
      std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.Suit == cards.front().Suit; });
  // The ace also counts low, but only in A-2-3-4-5.
  const bool straight = sizes.size() == 5 && (ranks[4] - ranks[0] == 4 || (ranks[4] == kAce && ranks[3] == 5));
  // A straight whose lowest rank is 10 ends in the ace. A-2-3-4-5 sorts with 2 first, so in one
  // suit it is a plain straight flush.
  if (straight && flush) return ranks[0] == 10 ? RoyalFlush : StraightFlush;
  if (sizes[0] == 4) return FourOfAKind;
  if (sizes[0] == 3 && sizes[1] == 2) return FullHouse;
  if (flush) return Flush;
  if (straight) return Straight;
  if (sizes[0] == 3) return ThreeOfAKind;
  if (sizes[0] == 2 && sizes[1] == 2) return TwoPair;
  if (sizes[0] == 2) return OnePair;
  return NoHand;
}

}  // namespace

const std::vector<LineScore>& LineScore::Hands() {
  static const std::vector<LineScore> hands{
      {"Royal flush", 6}, {"Straight flush", 6},  {"Four of a kind", 5}, {"Full house", 4}, {"Flush", 3},
      {"Straight", 3},    {"Three of a kind", 3}, {"Two pair", 2},       {"One pair", 1},   {"No hand", 0}};
  return hands;
}

LineScore LineScore::OfPokerHand(const std::vector<Card>& cards) {
  if (cards.size() != 5) return Hands()[NoHand];
  return Hands()[HandOf(cards)];
}

std::int32_t LineScore::Total(const std::vector<Card>& cards) {
  std::int32_t sum = 0;
  int highAces = 0;
  for (const Card& card : cards) {
    if (card.Rank == kAce) {
      sum += 11;
      ++highAces;
    } else {
      sum += std::min(card.Rank, 10);
    }
  }
  // Each pass turns one ace from 11 into 1, and only as long as the sum is too high: A, A, 9
  // starts at 31 and stops at 21, with one ace still high.
  for (; sum > kTarget && highAces > 0; --highAces) sum -= 10;
  return sum;
}

LineScore LineScore::OfSum(const std::vector<Card>& cards) {
  const std::int32_t n = Total(cards);
  const std::string total = std::to_string(n);
  if (n > kTarget) return {total + " is too high", 0};
  if (n == kTarget) return {"A line of " + total, 2};
  if (n >= 17) return {"A line of " + total, 1};
  return {total + " is too low", 0};
}

}  // namespace quadrille
