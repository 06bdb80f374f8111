/*
 * Fixes how a card is lettered, named and coloured, the order of the full deck and the limits of a
 * valid card. Expected cards are mostly written through CardOf, so a failure can also come from
 * that parser.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CardText.h"
#include "quadrille/core/Card.h"

namespace quadrille {
namespace {

using testing::CardOf;

struct FaceCase {
  const char* card;
  const char* letter;
  const char* name;
  bool red;
};

TEST(CardTest, LetterNameAndColour) {
  const FaceCase cases[] = {
      {"10C", "10", "Ten of clubs", false}, {"AS", "A", "Ace of spades", false},  {"QH", "Q", "Queen of hearts", true},
      {"2D", "2", "Two of diamonds", true}, {"JS", "J", "Jack of spades", false}, {"KC", "K", "King of clubs", false},
  };
  for (const FaceCase& c : cases) {
    const Card card = CardOf(c.card);
    EXPECT_EQ(card.Letter(), c.letter) << c.card;
    EXPECT_EQ(card.Name(), c.name) << c.card;
    EXPECT_EQ(card.IsRed(), c.red) << c.card;
  }
}

TEST(CardTest, AllIsTheDeckInSuitThenRankOrder) {
  const std::vector<Card>& all = Card::All();
  ASSERT_EQ(all.size(), 52u);
  // Among 52 entries, finding each exactly once shows that no card is repeated.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(std::count(all.begin(), all.end(), all[i]), 1) << all[i].Name();
  }
  EXPECT_EQ(all[0], CardOf("2S"));
  // Each suit takes 13 entries with its ace last, so index 12 ends the spades, 13 starts the
  // hearts and 51 is 3 * 13 + 12.
  EXPECT_EQ(all[12], CardOf("AS"));
  EXPECT_EQ(all[13], CardOf("2H"));
  EXPECT_EQ(all[51], CardOf("AC"));
}

TEST(CardTest, ValidityNeedsARankFromTwoToAceAndADefinedSuit) {
  EXPECT_TRUE((Card{2, Suit::Clubs}.IsValid()));
  EXPECT_TRUE((Card{14, Suit::Spades}.IsValid()));
  EXPECT_FALSE((Card{1, Suit::Hearts}.IsValid()));
  EXPECT_FALSE((Card{15, Suit::Hearts}.IsValid()));
  // Rank 5 is legal, so only the suit can fail here.
  EXPECT_FALSE((Card{5, static_cast<Suit>(4)}.IsValid()));
}

}  // namespace
}  // namespace quadrille
