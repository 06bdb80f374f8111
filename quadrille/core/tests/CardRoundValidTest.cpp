#include <gtest/gtest.h>

#include <functional>

#include "RoundFixture.h"

namespace quadrille {
namespace {

// A Make 21 round on its second grid with a skip and two placements in its history.
CardRound MidRound() {
  std::mt19937 random(11);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  testing::FillGrid(round);
  EXPECT_TRUE(round.NextGrid());
  EXPECT_TRUE(round.Skip());
  EXPECT_TRUE(round.Place(4, {}));
  EXPECT_TRUE(round.Place(0, {}));
  return round;
}

struct Breakage {
  const char* what;
  std::function<void(CardRound&)> apply;
  bool valid;
};

class IsValidTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(IsValidTest, JudgesTheStoredRound) {
  CardRound round = MidRound();
  ASSERT_TRUE(round.IsValid());
  GetParam().apply(round);
  EXPECT_EQ(round.IsValid(), GetParam().valid);
}

// On the second grid with 2 cards placed and 1 skip left: 16 places, 1 skip and 2 on the last grid
// need 19 cards.
void KeepDeck(CardRound& round, std::size_t count) { round.Deck.resize(count); }

INSTANTIATE_TEST_SUITE_P(
    Rounds, IsValidTest,
    ::testing::Values(
        Breakage{"JustEnoughCards", [](CardRound& r) { KeepDeck(r, 19); }, true},
        Breakage{"OneCardShort", [](CardRound& r) { KeepDeck(r, 18); }, false},
        Breakage{"DeckCardAlsoOnTheGrid", [](CardRound& r) { r.Deck.push_back(*r.Grid[4]); }, false},
        Breakage{"SkippedCardAlsoInTheDeck", [](CardRound& r) { r.Deck.push_back(r.History[0].Card); }, false},
        Breakage{"UndefinedGame", [](CardRound& r) { r.Game = static_cast<CardGame>(MemberCount<CardGame>()); }, false},
        Breakage{"GridOfTheOtherRuleSet", [](CardRound& r) { r.Game = CardGame::PokerHands; }, false},
        Breakage{"MissingSign", [](CardRound& r) { r.Signs.pop_back(); }, false},
        Breakage{"UndefinedSign", [](CardRound& r) { r.Signs[3] = static_cast<Resource>(MemberCount<Resource>()); },
                 false},
        Breakage{"GridNumberPastTheLast", [](CardRound& r) { r.GridNumber = 3; }, false},
        Breakage{"NegativeGridNumber", [](CardRound& r) { r.GridNumber = -1; }, false},
        Breakage{"ThreeSkipsLeft", [](CardRound& r) { r.SkipsLeft = 3; }, false},
        Breakage{"NegativeUndos", [](CardRound& r) { r.UndosLeft = -1; }, false},
        Breakage{"HistoryPlaceOutsideTheGrid", [](CardRound& r) { r.History[1].Place = 9; }, false},
        Breakage{"RankTooHigh", [](CardRound& r) { r.Deck[5].Rank = 15; }, false},
        // Its step in the history changes with it, so that only the card check can refuse it.
        Breakage{"UndefinedSuit",
                 [](CardRound& r) {
                   r.Grid[0]->Suit = static_cast<Suit>(4);
                   r.History[2].Card = *r.Grid[0];
                 },
                 false},
        // An undo of this step would lift a different card off the grid and deal its own card twice.
        Breakage{"PlacedStepNotOnTheGrid", [](CardRound& r) { r.History[1].Place = 8; }, false},
        // An undo of the skip would leave three skips on a grid that allows two.
        Breakage{"MoreSkipsThanTheGridAllows", [](CardRound& r) { r.SkipsLeft = 2; }, false}),
    [](const auto& c) { return std::string(c.param.what); });

}  // namespace
}  // namespace quadrille
