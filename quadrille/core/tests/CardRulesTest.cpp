/*
 * Pins the two card rule sets by value: names, grid sizes, allowances, scoring lines and the
 * scoring function behind each. The tests only read the rules, so they can run in any order. The
 * order of the lines matters beyond this test, because a round stores its signs by line index.
 */
#include <gtest/gtest.h>

#include "quadrille/core/CardRules.h"

namespace quadrille {
namespace {

TEST(CardRulesTest, TheTwoRuleSets) {
  const CardRules& poker = CardRules::All()[0];
  EXPECT_EQ(poker.Name(), "Poker Hands");
  EXPECT_EQ(poker.Size(), 5);
  EXPECT_EQ(poker.Places(), 25);
  EXPECT_EQ(poker.Grids(), 1);
  EXPECT_EQ(poker.Skips(), 0);
  // Five rows, five columns and two diagonals make 12; a grid of 3 gives 3 + 3 + 2 = 8.
  EXPECT_EQ(poker.Lines().size(), 12u);

  const CardRules& make21 = CardRules::Of(CardGame::Make21);
  EXPECT_EQ(make21.Name(), "Make 21");
  EXPECT_EQ(make21.Size(), 3);
  EXPECT_EQ(make21.Places(), 9);
  EXPECT_EQ(make21.Grids(), 3);
  EXPECT_EQ(make21.Skips(), 2);
  EXPECT_EQ(CardRules::All().size(), 2u);
}

TEST(CardRulesTest, LinesAreRowsThenColumnsThenBothDiagonals) {
  const std::vector<std::vector<std::int32_t>> expected{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                                        {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
  EXPECT_EQ(CardRules::Of(CardGame::Make21).Lines(), expected);

  const auto& poker = CardRules::Of(CardGame::PokerHands).Lines();
  EXPECT_EQ(poker[4], (std::vector<std::int32_t>{20, 21, 22, 23, 24}));
  EXPECT_EQ(poker[9], (std::vector<std::int32_t>{4, 9, 14, 19, 24}));
  EXPECT_EQ(poker[10], (std::vector<std::int32_t>{0, 6, 12, 18, 24}));
  EXPECT_EQ(poker[11], (std::vector<std::int32_t>{4, 8, 12, 16, 20}));
}

TEST(CardRulesTest, EachRuleSetScoresWithItsOwnFunction) {
  const std::vector<Card> threeSevens{{7, Suit::Spades}, {7, Suit::Hearts}, {7, Suit::Clubs}};
  EXPECT_EQ(CardRules::Of(CardGame::Make21).Score(threeSevens), (LineScore{"A line of 21", 2}));
  std::vector<Card> fullHouse = threeSevens;
  fullHouse.push_back({2, Suit::Spades});
  fullHouse.push_back({2, Suit::Hearts});
  EXPECT_EQ(CardRules::Of(CardGame::PokerHands).Score(fullHouse), (LineScore{"Full house", 4}));
}

}  // namespace
}  // namespace quadrille
