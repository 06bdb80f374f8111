/*
 * Tests a round's course from the deal to the end bonus: the starting counters, skips, undos, the
 * change of grid and finishing. Most rounds are really dealt from a fixed seed, so a failure can
 * be repeated; where exact cards matter, the round is built by hand. Undo and skip limits interact
 * with the grid change, so several tests run across it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RoundFixture.h"

namespace quadrille {
namespace {

using testing::Bag;
using testing::FillGrid;
using testing::RoundWith;

// Each extra hint is worth one more undo, so the round starts with 1 + count of them.
VillageHelp WithTeaHouses(int count) {
  VillageHelp help;
  help.ExtraHints = count;
  return help;
}

// Kinds that were not dealt have no entry, so the size of the map is the number of different
// kinds.
std::map<Resource, int> Tally(const std::vector<Resource>& kinds) {
  std::map<Resource, int> tally;
  for (Resource kind : kinds) ++tally[kind];
  return tally;
}

TEST(CardRoundStartTest, ShufflesTheWholeDeckAndSetsTheCounters) {
  std::mt19937 random(7);
  VillageHelp help;
  help.ExtraHints = 1;
  help.ExtraShuffles = 2;
  for (CardGame game : {CardGame::PokerHands, CardGame::Make21}) {
    const CardRound round = CardRound::Start(game, help, random);
    std::vector<Card> sorted = round.Deck;
    std::vector<Card> all = Card::All();
    const auto byValue = [](const Card& a, const Card& b) {
      return std::pair(a.Suit, a.Rank) < std::pair(b.Suit, b.Rank);
    };
    // Once sorted by suit and rank, the deck must equal the full one, which shows that no card was
    // lost or doubled. The unsorted comparison below shows that the order did change.
    std::sort(sorted.begin(), sorted.end(), byValue);
    EXPECT_EQ(sorted, all);
    EXPECT_NE(round.Deck, all);
    EXPECT_EQ(round.Game, game);
    EXPECT_EQ(round.Grid, std::vector<std::optional<Card>>(round.Rules().Places()));
    EXPECT_EQ(round.SkipsLeft, round.Rules().Skips());
    // One undo for everyone, plus 1 from the extra hints and 2 from the extra shuffles.
    EXPECT_EQ(round.UndosLeft, 4);
    EXPECT_TRUE(round.Earned.IsEmpty());
    EXPECT_TRUE(round.History.empty());
    EXPECT_EQ(round.Current(), round.Deck.front());
    EXPECT_TRUE(round.IsValid());
  }
}

// One grid of 25 places against three grids of 9.
TEST(CardRoundStartTest, CardsToGoAtTheStart) {
  std::mt19937 random(1);
  EXPECT_EQ(CardRound::Start(CardGame::PokerHands, {}, random).CardsToGo(), 25);
  EXPECT_EQ(CardRound::Start(CardGame::Make21, {}, random).CardsToGo(), 27);
}

// Make 21 has 3 + 3 + 2 = 8 lines, one for each kind. Poker Hands has 12, so four kinds come
// twice, and Lantern must not be among them. The deal is random, hence the 50 repeats.
TEST(CardRoundStartTest, SignsDealEveryKindOnceAndLanternOnlyOnce) {
  std::mt19937 random(2024);
  for (int i = 0; i < 50; ++i) {
    const auto make21 = Tally(CardRound::Start(CardGame::Make21, {}, random).Signs);
    EXPECT_EQ(make21.size(), 8u);
    EXPECT_TRUE(std::all_of(make21.begin(), make21.end(), [](const auto& e) { return e.second == 1; }));

    const CardRound poker = CardRound::Start(CardGame::PokerHands, {}, random);
    ASSERT_EQ(poker.Signs.size(), 12u);
    const auto tally = Tally(poker.Signs);
    EXPECT_EQ(tally.size(), 8u);
    EXPECT_EQ(tally.at(Resource::Lantern), 1);
    EXPECT_EQ(std::count_if(tally.begin(), tally.end(), [](const auto& e) { return e.second == 2; }), 4);
  }
}

TEST(CardRoundTest, SkipsAreLimitedPerGridAndComeBackOnTheNextGrid) {
  std::mt19937 random(3);
  CardRound poker = CardRound::Start(CardGame::PokerHands, {}, random);
  EXPECT_FALSE(poker.CanSkip());
  EXPECT_FALSE(poker.Skip());

  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  const Card second = round.Deck[1];
  ASSERT_TRUE(round.Skip());
  EXPECT_EQ(round.Current(), second);
  // A skip uses up a card but fills no place, so the count stays at 27.
  EXPECT_EQ(round.CardsToGo(), 27);
  EXPECT_TRUE(round.Skip());
  EXPECT_FALSE(round.CanSkip());
  EXPECT_FALSE(round.Skip());
  EXPECT_EQ(round.SkipsLeft, 0);

  FillGrid(round);
  EXPECT_FALSE(round.Current().has_value());
  EXPECT_FALSE(round.CanSkip());
  ASSERT_TRUE(round.NextGrid());
  EXPECT_EQ(round.GridNumber, 1);
  // Two grids of 9 are left, the new one included.
  EXPECT_EQ(round.CardsToGo(), 18);
  EXPECT_EQ(round.SkipsLeft, 2);
  EXPECT_TRUE(round.Skip());
}

TEST(CardRoundTest, UndoOfASkipGivesTheCardAndTheSkipBack) {
  std::mt19937 random(4);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  const CardRound before = round;
  ASSERT_TRUE(round.Skip());
  // A skip that can be undone reports an empty bag, which differs from none, the answer when no
  // undo is possible.
  EXPECT_EQ(round.LastGains(), ResourceBag{});
  ASSERT_TRUE(round.Undo());
  EXPECT_EQ(round.Current(), before.Current());
  EXPECT_EQ(round.SkipsLeft, 2);
  // The skip comes back, but the undo itself is spent.
  EXPECT_EQ(round.UndosLeft, 0);
  EXPECT_EQ(round.Deck, before.Deck);
  EXPECT_TRUE(round.History.empty());
}

TEST(CardRoundTest, UndoOfAPlacementEmptiesThePlaceAndTakesTheGainsBack) {
  CardRound round = RoundWith(CardGame::Make21, {{0, "7C"}, {1, "4D"}}, "KS", {{0, Resource::Sun}});
  // Earlier earnings show that the undo takes away only the 2 Sun of this placement and not the
  // whole bag.
  round.Earned.Add(Resource::Stone, 3);
  const CardRound before = round;
  ASSERT_TRUE(round.Place(2, {}).has_value());
  EXPECT_EQ(round.LastGains(), Bag({{Resource::Sun, 2}}));
  ASSERT_TRUE(round.Undo());
  EXPECT_FALSE(round.Grid[2].has_value());
  EXPECT_EQ(round.Current(), before.Current());
  EXPECT_EQ(round.Earned, before.Earned);
  EXPECT_EQ(round.Deck, before.Deck);
  EXPECT_TRUE(round.History.empty());
}

TEST(CardRoundTest, OneUndoLastsTheWholeRound) {
  std::mt19937 random(5);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  ASSERT_EQ(round.UndosLeft, 1);
  EXPECT_TRUE(round.Place(0, {}));
  ASSERT_TRUE(round.Undo());
  // The undo emptied place 0, so it accepts a card again; this step can no longer be taken back.
  EXPECT_TRUE(round.Place(0, {}));
  EXPECT_FALSE(round.LastGains().has_value());
  EXPECT_FALSE(round.Undo());
  FillGrid(round);
  ASSERT_TRUE(round.NextGrid());
  // A new step on the next grid shows that undos, unlike skips, are not refilled there.
  EXPECT_TRUE(round.Place(4, {}));
  EXPECT_FALSE(round.LastGains().has_value());
  EXPECT_FALSE(round.Undo());
}

TEST(CardRoundTest, NoUndoAfterNextGridUntilANewStep) {
  std::mt19937 random(6);
  // Three undos are at hand, so the refusal after the grid change comes from having no step on the
  // new grid, not from a spent counter.
  CardRound round = CardRound::Start(CardGame::Make21, WithTeaHouses(2), random);
  FillGrid(round);
  EXPECT_TRUE(round.LastGains().has_value());  // the grid's last card can still be taken back
  ASSERT_TRUE(round.NextGrid());
  EXPECT_FALSE(round.LastGains().has_value());
  EXPECT_FALSE(round.Undo());
  ASSERT_TRUE(round.Skip());
  EXPECT_TRUE(round.Undo());
}

TEST(CardRoundTest, NextGridOnlyFromAFullGridWithMoreToCome) {
  std::mt19937 random(8);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  EXPECT_FALSE(round.NextGrid());
  for (int grid = 0; grid < 3; ++grid) {
    FillGrid(round);
    // The first two full grids lead on to another; the third is the last and stays full.
    EXPECT_EQ(round.NextGrid(), grid < 2) << grid;
  }
  EXPECT_EQ(round.GridNumber, 2);
  EXPECT_TRUE(round.IsComplete());
}

TEST(CardRoundTest, CompleteRoundRefusesUndoAndPaysTheFullBonus) {
  std::mt19937 random(9);
  // With four undos left, a refusal can only come from the round being complete.
  CardRound round = CardRound::Start(CardGame::PokerHands, WithTeaHouses(3), random);
  FillGrid(round);
  ASSERT_TRUE(round.IsComplete());
  EXPECT_EQ(round.CardsToGo(), 0);
  EXPECT_FALSE(round.LastGains().has_value());
  EXPECT_FALSE(round.Undo());

  ResourceBag earned = round.Earned;
  const ResourceBag bonus = round.Finish(random);
  EXPECT_EQ(bonus.Count(Resource::Lantern), 1);
  // Lantern and three other kinds, so four entries; the loop checks that the other three hold 2
  // each.
  EXPECT_EQ(bonus.Counts.size(), 4u);
  for (const auto& [kind, count] : bonus.Counts) {
    if (kind != Resource::Lantern) {
      EXPECT_EQ(count, 2) << MemberName(kind);
    }
  }
  earned.Add(bonus.Counts);
  EXPECT_EQ(round.Earned, earned);
}

// Only three of the nine places of the grid are filled, so the round is not complete. What the
// lines paid before must stay untouched.
TEST(CardRoundTest, FinishingEarlyPaysNothing) {
  CardRound round = RoundWith(CardGame::Make21, {{0, "7C"}, {1, "4D"}}, "KS");
  EXPECT_TRUE(round.Place(2, {}));
  const ResourceBag earned = round.Earned;
  std::mt19937 random(10);
  EXPECT_TRUE(round.Finish(random).IsEmpty());
  EXPECT_EQ(round.Earned, earned);
}

}  // namespace
}  // namespace quadrille
