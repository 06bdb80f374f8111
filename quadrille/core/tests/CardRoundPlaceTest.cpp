/*
 * Tests what placing a card does to a round: which lines it completes and pays, how village perks
 * change the gains, what is recorded, and which places are refused. A table of cases drives the
 * payment checks; each builds a partly filled grid, places one card and compares the gains. The
 * remaining tests look at the line numbering and at partly filled lines, on which the payment
 * cases rely.
 */
#include <gtest/gtest.h>

#include "CardText.h"
#include "RoundFixture.h"

namespace quadrille {
namespace {

using testing::Bag;
using testing::CardOf;
using testing::RoundWith;

enum class Perk { None, Pagoda, KoiPond };

// Sets one perk at a time, so a difference from the Perk::None case with the same grid comes from
// that perk alone. Perk::None leaves the help at its defaults.
VillageHelp HelpWith(Perk perk) {
  VillageHelp help;
  if (perk == Perk::Pagoda) help.StreakBonus = 2;
  if (perk == Perk::KoiPond) help.Doubled = {Resource::Water};
  return help;
}

// One placement and its expected pay. The grid is keyed by place and the signs by line number, so
// key 2 means the third place in one and the third row in the other. The text in what becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
struct PayCase {
  const char* what;
  CardGame game;
  std::map<int, std::string_view> grid;
  const char* current;
  int place;
  std::map<int, Resource> signs;
  Perk perk;
  ResourceAmounts expected;
};

// Poker Hands: row 2 (places 10–14) becomes a full house and column 2 (2, 7, 12, 17, 22) a pair
// of nines once the three of diamonds lands in the centre.
const std::map<int, std::string_view> kFullHouseRowPairColumn{{10, "3S"}, {11, "3H"}, {13, "7C"}, {14, "7S"},
                                                              {2, "9S"},  {7, "9H"},  {17, "2C"}, {22, "KD"}};
// The same shapes the other way round: the column is the full house, the row the pair.
const std::map<int, std::string_view> kPairRowFullHouseColumn{{2, "3S"},  {7, "3H"},  {17, "7C"}, {22, "7S"},
                                                              {10, "9S"}, {11, "9H"}, {13, "2C"}, {14, "KD"}};
// Two pairs: threes in row 2 and nines in column 2.
const std::map<int, std::string_view> kPairRowPairColumn{{10, "3S"}, {11, "8H"}, {13, "7C"}, {14, "JS"},
                                                         {2, "9S"},  {7, "9H"},  {17, "2C"}, {22, "KD"}};
// Make 21: the king at place 2 completes row 0 as 7, 4, K (21) and column 2 as K, 9, 5 (24).
const std::map<int, std::string_view> kKingRowOnly{{0, "7C"}, {1, "4D"}, {5, "9H"}, {8, "5S"}};
// Make 21: the king at place 2 makes row 0 total 25 and column 2 total 24.
const std::map<int, std::string_view> kKingBothTooHigh{{0, "10C"}, {1, "5D"}, {5, "9H"}, {8, "5S"}};

// Adds nothing to the base class; it only ties the cases to the test body.
class PlacePaysTest : public ::testing::TestWithParam<PayCase> {};

// Checks the returned gains and the round's own total separately. The two are equal here because
// nothing had been earned before the placement.
TEST_P(PlacePaysTest, PaysTheCompletedLines) {
  const PayCase& c = GetParam();
  CardRound round = RoundWith(c.game, c.grid, c.current, c.signs);
  const std::optional<CardMove> move = round.Place(c.place, HelpWith(c.perk));
  // Stops the test on a refused placement, because the next lines dereference the move.
  ASSERT_TRUE(move.has_value());
  EXPECT_EQ(move->Gains, Bag(c.expected)) << move->Gains.Describe();
  EXPECT_EQ(round.Earned, Bag(c.expected));
}

// In the first grid the king makes row 0 worth 7 + 4 + 10 = 21, which pays 2 Sun, while column 2
// reaches 24 and pays nothing. With a single paying line the Pagoda adds nothing. The full house
// pays 4 Water and the pair 1 Stone; the Pagoda raises Water to 5, and the Koi Pond doubles it to
// 8. The last two cases settle who gets the Pagoda's extra unit: the better paying line, even with
// the higher number, and on equal pay the lower number. Other lines through the place still have
// gaps, so they pay nothing.
INSTANTIATE_TEST_SUITE_P(Lines, PlacePaysTest,
                         ::testing::Values(PayCase{"KingPaysOnlyItsRow",
                                                   CardGame::Make21,
                                                   kKingRowOnly,
                                                   "KS",
                                                   2,
                                                   {{0, Resource::Sun}, {5, Resource::Wind}},
                                                   Perk::None,
                                                   {{Resource::Sun, 2}}},
                                           PayCase{"PagodaNeedsTwoPayingLines",
                                                   CardGame::Make21,
                                                   kKingRowOnly,
                                                   "KS",
                                                   2,
                                                   {{0, Resource::Sun}, {5, Resource::Wind}},
                                                   Perk::Pagoda,
                                                   {{Resource::Sun, 2}}},
                                           PayCase{"LinesThatPayNothing",
                                                   CardGame::Make21,
                                                   kKingBothTooHigh,
                                                   "KS",
                                                   2,
                                                   {{0, Resource::Sun}, {5, Resource::Wind}},
                                                   Perk::Pagoda,
                                                   {}},
                                           PayCase{"FullHouseAndPair",
                                                   CardGame::PokerHands,
                                                   kFullHouseRowPairColumn,
                                                   "3D",
                                                   12,
                                                   {{2, Resource::Water}, {7, Resource::Stone}},
                                                   Perk::None,
                                                   {{Resource::Water, 4}, {Resource::Stone, 1}}},
                                           PayCase{"PagodaAddsOneOfTheBestLine",
                                                   CardGame::PokerHands,
                                                   kFullHouseRowPairColumn,
                                                   "3D",
                                                   12,
                                                   {{2, Resource::Water}, {7, Resource::Stone}},
                                                   Perk::Pagoda,
                                                   {{Resource::Water, 5}, {Resource::Stone, 1}}},
                                           PayCase{"KoiPondDoublesWater",
                                                   CardGame::PokerHands,
                                                   kFullHouseRowPairColumn,
                                                   "3D",
                                                   12,
                                                   {{2, Resource::Water}, {7, Resource::Stone}},
                                                   Perk::KoiPond,
                                                   {{Resource::Water, 8}, {Resource::Stone, 1}}},
                                           PayCase{"HigherPayBeatsLowerLineNumber",
                                                   CardGame::PokerHands,
                                                   kPairRowFullHouseColumn,
                                                   "3D",
                                                   12,
                                                   {{2, Resource::Seed}, {7, Resource::Blossom}},
                                                   Perk::Pagoda,
                                                   {{Resource::Seed, 1}, {Resource::Blossom, 5}}},
                                           PayCase{"EqualPayFavoursTheLowerLine",
                                                   CardGame::PokerHands,
                                                   kPairRowPairColumn,
                                                   "3D",
                                                   12,
                                                   {{2, Resource::Seed}, {7, Resource::Blossom}},
                                                   Perk::Pagoda,
                                                   {{Resource::Seed, 2}, {Resource::Blossom, 1}}}),
                         [](const auto& c) { return std::string(c.param.what); });

// Follows one placement through everything it changes: the returned move, the history, the grid
// and the deck.
TEST(CardRoundTest, PlaceRecordsTheStepAndDealsTheNextCard) {
  CardRound round = RoundWith(CardGame::Make21, kKingRowOnly, "KS", {{0, Resource::Sun}});
  // Read before the placement, which takes the king off the front of the deck and makes this card
  // the current one.
  const Card next = round.Deck[1];
  const std::optional<CardMove> move = round.Place(2, {});
  ASSERT_TRUE(move.has_value());
  // The king completes 7, 4, K for 21, so the recorded gains are 2 of row 0's sign.
  EXPECT_EQ(*move, (CardMove{CardOf("KS"), 2, Bag({{Resource::Sun, 2}})}));
  EXPECT_EQ(round.History, std::vector<CardMove>{*move});
  EXPECT_EQ(round.Grid[2], CardOf("KS"));
  EXPECT_EQ(round.Current(), next);
}

// Place 3 is taken, 25 is one past the last place of a 5 by 5 grid, and -1 lies before the first.
TEST(CardRoundTest, PlaceRefusesOccupiedAndOutsidePlaces) {
  const CardRound before = RoundWith(CardGame::PokerHands, {{3, "5H"}}, "9C");
  for (int place : {3, 25, -1}) {
    // A fresh copy for each place, so the comparison with the untouched round shows that a refusal
    // changed no field.
    CardRound round = before;
    EXPECT_FALSE(round.Place(place, {}).has_value()) << place;
    EXPECT_EQ(round, before) << place;
  }
}

// Pins the line numbering that signs are dealt by: rows first, then columns, the main diagonal and
// the other one.
TEST(CardRoundTest, LinesThroughCentreAndCorners) {
  const CardRound poker = RoundWith(CardGame::PokerHands, {}, "2S");
  EXPECT_EQ(poker.LinesThrough(12), (std::vector<std::int32_t>{2, 7, 10, 11}));
  EXPECT_EQ(poker.LinesThrough(4), (std::vector<std::int32_t>{0, 9, 11}));
  const CardRound make21 = RoundWith(CardGame::Make21, {}, "2S");
  EXPECT_EQ(make21.LinesThrough(0), (std::vector<std::int32_t>{0, 3, 6}));
  // A place in the middle of an edge lies on no diagonal, so just its row and column remain.
  EXPECT_EQ(make21.LinesThrough(1), (std::vector<std::int32_t>{0, 4}));
}

TEST(CardRoundTest, CardsInAndScoreOfAPartlyFilledLine) {
  const CardRound round = RoundWith(CardGame::Make21, {{0, "7C"}, {2, "KS"}, {5, "9H"}, {8, "5S"}}, "2S");
  EXPECT_EQ(round.CardsIn(0), testing::Cards("7C KS"));
  EXPECT_FALSE(round.ScoreOf(0).has_value());
  EXPECT_EQ(round.CardsIn(5), testing::Cards("KS 9H 5S"));
  EXPECT_EQ(round.ScoreOf(5), (LineScore{"24 is too high", 0}));
}

}  // namespace
}  // namespace quadrille
