/*
 * Tables of lines with the name and pay each must score, once as poker hands and once as sums
 * aiming at 21. The parameterised tests parse the card text, score it and compare name and pay
 * together, so a changed wording fails as surely as a changed pay.
 */
#include <gtest/gtest.h>

#include "CardText.h"
#include "quadrille/core/LineScore.h"

namespace quadrille {
namespace {

using testing::Cards;

struct HandCase {
  const char* cards;
  const char* name;
  int pay;
};

class PokerHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(PokerHandTest, ScoresTheHand) {
  const HandCase& c = GetParam();
  EXPECT_EQ(LineScore::OfPokerHand(Cards(c.cards)), (LineScore{c.name, c.pay})) << c.cards;
}

// An ace ends a straight on either side, 10 to ace or ace to 5, but does not join king and two: Q
// K A 2 3 is no hand. Several hands are out of order because a line comes in grid order.
INSTANTIATE_TEST_SUITE_P(
    AllHands, PokerHandTest,
    ::testing::Values(HandCase{"10H JH QH KH AH", "Royal flush", 6}, HandCase{"AH KH 10H QH JH", "Royal flush", 6},
                      HandCase{"10H JS QD KC AH", "Straight", 3}, HandCase{"AS 2S 3S 4S 5S", "Straight flush", 6},
                      HandCase{"9C 5C 8C 7C 6C", "Straight flush", 6}, HandCase{"AS 2H 3D 4C 5S", "Straight", 3},
                      HandCase{"6S 3H 5D 2C 4S", "Straight", 3}, HandCase{"QS KH AD 2C 3S", "No hand", 0},
                      HandCase{"KS AH 2D 3C 4S", "No hand", 0}, HandCase{"2D 7D 9D JD KD", "Flush", 3},
                      HandCase{"9S 2S 9H 9D 9C", "Four of a kind", 5}, HandCase{"7S 3H 7C 3D 3S", "Full house", 4},
                      HandCase{"5S KS 5H 9C 5D", "Three of a kind", 3}, HandCase{"5S 9D KS 9C 5H", "Two pair", 2},
                      HandCase{"5S 8D KS 9C 5H", "One pair", 1}, HandCase{"2S 4H 6D 8C 10S", "No hand", 0}));

TEST(LineScoreTest, HandTableIsBestFirst) {
  // The order follows the strength of the hands, since pay alone leaves ties: flush, straight and
  // three of a kind all pay 3.
  const std::vector<LineScore> expected{
      {"Royal flush", 6}, {"Straight flush", 6},  {"Four of a kind", 5}, {"Full house", 4}, {"Flush", 3},
      {"Straight", 3},    {"Three of a kind", 3}, {"Two pair", 2},       {"One pair", 1},   {"No hand", 0}};
  EXPECT_EQ(LineScore::Hands(), expected);
}

struct SumCase {
  const char* cards;
  int total;
  const char* name;
  int pay;
};

class SumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(SumTest, TotalsAndScoresTheLine) {
  const SumCase& c = GetParam();
  EXPECT_EQ(LineScore::Total(Cards(c.cards)), c.total) << c.cards;
  EXPECT_EQ(LineScore::OfSum(Cards(c.cards)), (LineScore{c.name, c.pay})) << c.cards;
}

// An ace counts 11 and drops to 1 one at a time while the total is above 21: two aces and a 9 go
// from 31 to 21, three aces from 33 through 23 to 13. Court cards count 10. The edges are pinned
// at 16, 17, 20, 21 and 22.
INSTANTIATE_TEST_SUITE_P(
    Totals, SumTest,
    ::testing::Values(SumCase{"AS AH 9D", 21, "A line of 21", 2},   // one ace drops to 1
                      SumCase{"AS AH AD", 13, "13 is too low", 0},  // two aces drop
                      SumCase{"KS QH 2D", 22, "22 is too high", 0}, SumCase{"7C 4D KS", 21, "A line of 21", 2},
                      SumCase{"10S 5H 2D", 17, "A line of 17", 1}, SumCase{"JS 9H AD", 20, "A line of 20", 1},
                      SumCase{"9S 5H 2D", 16, "16 is too low", 0}, SumCase{"AS KH", 21, "A line of 21", 2}));

}  // namespace
}  // namespace quadrille
