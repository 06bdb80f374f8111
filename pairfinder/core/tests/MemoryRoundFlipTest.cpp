/*
 * Plays memory rounds move by move and checks what each move changes and pays. Most tests start
 * from one hand-built round with known card places, so they can name the cards that match or miss.
 * A flip opens a card, and the card that completes or spoils a set settles the try; after a miss,
 * CarryOn has to close the cards before play goes on. Tests of refused moves keep a copy of the
 * round and compare the whole state afterwards. The last ones play dealt rounds to the end and
 * check the closing bonus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "pairfinder/core/CardSets.h"
#include "pairfinder/core/MemoryRound.h"

namespace pairfinder {
namespace {

// Throws on an unknown name, so a misspelt set stops the test instead of putting a wrong set on
// the table.
const CardSet& Catalogue(const std::string& name) {
  for (const CardSet& set : CardSets::All()) {
    if (set.Name == name) return set;
  }
  throw std::invalid_argument(name);
}

ResourceBag Bag(std::vector<std::pair<Resource, int>> amounts) { return ResourceBag::Of(amounts); }

// Two rows of four, pairs that belong together: cards 0 and 2 are at the pond (Water), 1 and 3
// at the snack bar (Wind), 4 and 6 in the woods (Bamboo), 5 and 7 fruit (Seed).
MemoryRound PairsRound(PlayMode mode = PlayMode::Alone, int players = 0) {
  MemoryRound round;
  round.Mode = mode;
  round.SetSize = 2;
  round.Columns = 4;
  round.Sets = {Catalogue("At the pond"), Catalogue("Snack bar"), Catalogue("In the woods"), Catalogue("Fruit")};
  // Each entry is a set number and an item number: {2, 1} is the second card of "In the woods".
  round.Cards = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1}};
  // One empty owner for each of the eight cards, meaning that none has been found.
  round.Owners.assign(8, std::nullopt);
  for (int i = 0; i < players; ++i)
    round.Players.push_back({"P" + std::to_string(i), MemorySetup::Looks()[static_cast<std::size_t>(i)]});
  round.PeeksLeft = 1;
  return round;
}

// Drops the result of the first flip, so tests that care about a surprise or gain on the first
// card call Flip themselves.
FlipOutcome FlipPair(MemoryRound& round, int a, int b, const VillageHelp& help = {}) {
  (void)round.Flip(a, help);
  return round.Flip(b, help).Outcome;
}

TEST(MemoryRoundFlip, RefusesCardsThatCannotTurnAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(MemoryRound&)> arrange;
    int index;
  };
  const std::vector<Case> cases{
      {"while looking", [](MemoryRound& r) { r.IsLooking = true; }, 0},
      {"an open card", [](MemoryRound& r) { r.Open = {3}; }, 3},
      {"a found card", [](MemoryRound& r) { r.Owners[0] = r.Owners[2] = 0; }, 2},
      {"while a miss shows",
       [](MemoryRound& r) {
         r.Open = {0, 1};
       },
       4},
      {"before the first card", [](MemoryRound&) {}, -1},
      {"past the last card", [](MemoryRound&) {}, 8},
  };
  for (const Case& c : cases) {
    MemoryRound round = PairsRound();
    // A gift lies under the very card that is refused, so a flip that paid it out or removed it
    // before refusing would show up in the comparison below.
    round.Surprises = {{c.index, Surprise::Gift}};
    c.arrange(round);
    const MemoryRound before = round;
    EXPECT_EQ(round.Flip(c.index, VillageHelp{}), FlipResult{}) << c.what;
    EXPECT_EQ(round, before) << c.what;
    EXPECT_FALSE(round.CanFlip(c.index)) << c.what;
  }
}

TEST(MemoryRoundFlip, FindsAPairAndPaysIt) {
  MemoryRound round = PairsRound();
  const FlipResult first = round.Flip(0, VillageHelp{});
  EXPECT_EQ(first.Outcome, FlipOutcome::Opened);
  EXPECT_TRUE(first.Gains.IsEmpty());
  EXPECT_EQ(round.Open, std::vector<int>{0});
  EXPECT_TRUE(round.IsFaceUp(0));

  const FlipResult second = round.Flip(2, VillageHelp{});
  // A set of two pays 2 of its resource, and the first set found is not yet a streak.
  EXPECT_EQ(second, (FlipResult{FlipOutcome::Found, std::nullopt, Bag({{Resource::Water, 2}}), false}));
  EXPECT_EQ(round.Owners[0], 0);
  EXPECT_EQ(round.Owners[2], 0);
  EXPECT_TRUE(round.Open.empty());
  // Tries counts finished attempts, not flips: two flips made one try.
  EXPECT_EQ(round.Tries, 1);
  EXPECT_TRUE(round.OnAStreak);
  EXPECT_EQ(round.SetsFound(), 1);
  EXPECT_EQ(round.Earned, Bag({{Resource::Water, 2}}));
}

// The second set in a row pays 3 instead of 2. After the miss the count starts over, so Bamboo
// pays 2 again and the Seed set that follows pays 3.
TEST(MemoryRoundFlip, AStreakPaysFromTheSecondSetInARowAndAMissEndsIt) {
  MemoryRound round = PairsRound();
  (void)round.Flip(0, VillageHelp{});
  EXPECT_FALSE(round.Flip(2, VillageHelp{}).Streak);
  const FlipResult streak = [&] {
    (void)round.Flip(1, VillageHelp{});
    return round.Flip(3, VillageHelp{});
  }();
  EXPECT_TRUE(streak.Streak);
  EXPECT_EQ(streak.Gains, Bag({{Resource::Wind, 3}}));

  EXPECT_EQ(FlipPair(round, 4, 5), FlipOutcome::Missed);
  EXPECT_FALSE(round.OnAStreak);
  // The missed cards stay open for the players to see until CarryOn turns them back.
  EXPECT_TRUE(round.IsMissShowing());
  EXPECT_EQ(round.Open, (std::vector<int>{4, 5}));
  round.CarryOn();
  EXPECT_TRUE(round.Open.empty());

  const FlipResult afterMiss = [&] {
    (void)round.Flip(4, VillageHelp{});
    return round.Flip(6, VillageHelp{});
  }();
  EXPECT_FALSE(afterMiss.Streak);
  EXPECT_EQ(afterMiss.Gains, Bag({{Resource::Bamboo, 2}}));
  const FlipResult next = [&] {
    (void)round.Flip(5, VillageHelp{});
    return round.Flip(7, VillageHelp{});
  }();
  EXPECT_TRUE(next.Streak);
  EXPECT_EQ(next.Gains, Bag({{Resource::Seed, 3}}));
  // Four sets found and one miss.
  EXPECT_EQ(round.Tries, 5);
  EXPECT_TRUE(round.IsCleared());
}

// Water is doubled from 2 to 4. The Wind set then pays its 2 plus the streak bonus of 2, and
// WindGivesSun adds a single Sun.
TEST(MemoryRoundFlip, PaysThroughTheVillagePerks) {
  VillageHelp help;
  help.Doubled = {Resource::Water};
  help.WindGivesSun = true;
  help.StreakBonus = 2;
  MemoryRound round = PairsRound();
  EXPECT_EQ(FlipPair(round, 0, 2, help), FlipOutcome::Found);
  EXPECT_EQ(round.Earned, Bag({{Resource::Water, 4}}));
  (void)round.Flip(1, help);
  EXPECT_EQ(round.Flip(3, help).Gains, Bag({{Resource::Wind, 4}, {Resource::Sun, 1}}));
}

// The gift adds one Water to the pair's two, and both arrive in a single result. The surprise is
// then used up, and the gift does not count as a streak.
TEST(MemoryRoundFlip, AGiftUnderTheLastCardOfASetPaysBothInOneFlip) {
  MemoryRound round = PairsRound();
  round.Surprises = {{2, Surprise::Gift}};
  (void)round.Flip(0, VillageHelp{});
  const FlipResult result = round.Flip(2, VillageHelp{});
  EXPECT_EQ(result, (FlipResult{FlipOutcome::Found, Surprise::Gift, Bag({{Resource::Water, 3}}), false}));
  EXPECT_TRUE(round.Surprises.empty());
  EXPECT_EQ(round.Earned, Bag({{Resource::Water, 3}}));
}

TEST(MemoryRoundFlip, APeekSurpriseAddsAPeekEvenFromNone) {
  MemoryRound round = PairsRound();
  round.PeeksLeft = 0;
  round.Surprises = {{1, Surprise::Peek}};
  // Refused while the count is zero, which shows that the later look is paid for by the peek found
  // under card 1.
  EXPECT_FALSE(round.Peek());
  const FlipResult result = round.Flip(1, VillageHelp{});
  EXPECT_EQ(result.Surprise, Surprise::Peek);
  EXPECT_TRUE(result.Gains.IsEmpty());
  EXPECT_EQ(round.PeeksLeft, 1);

  // The open card stays open through the look.
  EXPECT_TRUE(round.Peek());
  EXPECT_EQ(round.PeeksLeft, 0);
  // During a look, cards that were not opened, such as card 6, count as face up too.
  EXPECT_TRUE(round.IsLooking);
  EXPECT_TRUE(round.IsFaceUp(6));
  round.CarryOn();
  EXPECT_FALSE(round.IsLooking);
  // CarryOn ends the look but keeps card 1 open, so the try that was under way can be finished.
  EXPECT_EQ(round.Open, std::vector<int>{1});
  EXPECT_FALSE(round.IsFaceUp(6));
}

// The round starts with one peek, so in the last three cases the arranged state alone is the
// reason for refusing.
TEST(MemoryRoundPeek, IsRefusedWhileWaitingOrWhenNothingIsLeft) {
  struct Case {
    const char* what;
    std::function<void(MemoryRound&)> arrange;
  };
  const std::vector<Case> cases{
      {"no peeks left", [](MemoryRound& r) { r.PeeksLeft = 0; }},
      {"already looking", [](MemoryRound& r) { r.IsLooking = true; }},
      {"a miss showing",
       [](MemoryRound& r) {
         r.Open = {0, 1};
       }},
      {"cleared", [](MemoryRound& r) { r.Owners.assign(8, 0); }},
  };
  for (const Case& c : cases) {
    MemoryRound round = PairsRound();
    c.arrange(round);
    const MemoryRound before = round;
    EXPECT_FALSE(round.Peek()) << c.what;
    EXPECT_EQ(round, before) << c.what;
  }
}

TEST(MemoryRoundTurns, OnlyAMissPassesTheTurnAfterCarryingOn) {
  MemoryRound round = PairsRound(PlayMode::TakingTurns, 3);
  round.Turn = 2;
  EXPECT_EQ(FlipPair(round, 0, 2), FlipOutcome::Found);
  EXPECT_EQ(round.Turn, 2);
  EXPECT_EQ(round.Owners[0], 2);
  EXPECT_EQ(FlipPair(round, 1, 4), FlipOutcome::Missed);
  // The turn stays with the player who missed while the cards are showing; CarryOn is what passes
  // it on.
  EXPECT_EQ(round.Turn, 2);
  round.CarryOn();
  // Wraps from the last of the three players back to the first.
  EXPECT_EQ(round.Turn, 0);
  EXPECT_EQ(FlipPair(round, 1, 3), FlipOutcome::Found);
  // Counts sets rather than cards: player 0 owns two cards here but has won one set.
  EXPECT_EQ(round.SetsWonBy(0), 1);
  EXPECT_EQ(round.SetsWonBy(2), 1);
  EXPECT_EQ(round.SetsWonBy(1), 0);
}

TEST(MemoryRoundTurns, CarryOnWithoutAnythingToEndChangesNothing) {
  MemoryRound round = PairsRound(PlayMode::TakingTurns, 2);
  // A single open card is an unfinished try, not a miss, so CarryOn must neither close it nor pass
  // the turn.
  round.Open = {0};
  const MemoryRound before = round;
  round.CarryOn();
  EXPECT_EQ(round, before);
}

TEST(MemoryRoundTurns, CarryOnEndsTheFirstLookBeforeAnything) {
  MemoryRound round = PairsRound();
  round.IsLooking = true;
  EXPECT_TRUE(round.IsFaceUp(5));
  EXPECT_TRUE(round.IsWaiting());
  round.CarryOn();
  EXPECT_FALSE(round.IsWaiting());
  EXPECT_FALSE(round.IsFaceUp(5));
}

TEST(MemoryRound, LabelsAndPlacesAgree) {
  const MemoryRound round = PairsRound();  // 4 columns, 8 cards
  // The column gives the letter and the row the number: with 4 columns, card 5 is in the second
  // column of the second row, so "B2".
  const std::vector<std::pair<int, std::string>> labels{{0, "A1"}, {3, "D1"}, {5, "B2"}, {7, "D2"}};
  for (const auto& [index, label] : labels) EXPECT_EQ(round.LabelOf(index), label);
  struct Place {
    int column, row;
    std::optional<int> card;
  };
  // Columns count from 0 and rows from 1, so column 2 in row 2 is card 4 + 2 = 6. Places off the
  // grid give no card instead of running on into the next row.
  for (const Place& p : {Place{2, 2, 6}, Place{0, 1, 0}, Place{3, 2, 7}, Place{4, 1, std::nullopt},
                         Place{-1, 1, std::nullopt}, Place{0, 0, std::nullopt}, Place{0, 3, std::nullopt}}) {
    EXPECT_EQ(round.CardAt(p.column, p.row), p.card) << p.column << "," << p.row;
  }
  MemoryRound wide = PairsRound();
  wide.Columns = 5;
  // The label follows from Columns alone: 9 is one full row of 5 plus 4, hence "E2", although this
  // round has just eight cards.
  EXPECT_EQ(wide.LabelOf(9), "E2");
}

// Cards 0 and 2 are different items of the pond set. They match while cards that belong together
// make a set, but not once copies of one picture do, and the goal changes from the set's name to
// the card's.
TEST(MemoryRound, KindDecidesWhatMakesASet) {
  MemoryRound round = PairsRound();
  EXPECT_EQ(round.KeyOf(0), round.KeyOf(2));
  EXPECT_EQ(round.GoalOf(2), "At the pond");
  EXPECT_EQ(round.FrontOf(2).Name(), "Duck");
  round.Kind = SetKind::SamePicture;
  EXPECT_NE(round.KeyOf(0), round.KeyOf(2));
  EXPECT_EQ(round.GoalOf(2), "Duck");
}

// Plays dealt rounds of every set size to the end by finding each set in turn.
TEST(MemoryRound, WholeRoundsPayTwiceTheSetSizeLessTwoPerSet) {
  std::mt19937 random(21);
  for (int size = 2; size <= 5; ++size) {
    MemorySetup setup;
    setup.SetSize = size;
    setup.SurpriseCards = false;
    MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
    // The default setup starts with a look at all cards, and flips are refused until it has ended.
    round.CarryOn();
    std::map<std::pair<int, int>, std::vector<int>> groups;
    // Cards with the same key make one set, so flipping a group from start to end finds it without
    // a miss.
    for (int i = 0; i < static_cast<int>(round.Cards.size()); ++i) groups[round.KeyOf(i)].push_back(i);
    bool first = true;
    for (const auto& [key, cards] : groups) {
      FlipResult result;
      // Each flip overwrites the result, leaving that of the last card, the one that completes the
      // set and is paid.
      for (int card : cards) result = round.Flip(card, VillageHelp{});
      EXPECT_EQ(result.Outcome, FlipOutcome::Found) << size;
      EXPECT_EQ(result.Streak, !first) << size;
      // The base pay grows with the size: 2 for pairs, 4 for threes, 6 for fours and 8 for fives.
      // Surprise cards are off, so no gift can add to it.
      EXPECT_EQ(result.Gains, VillageHelp{}.ForMatch(round.SetOf(cards[0]).Resource, 2 * size - 2, !first)) << size;
      first = false;
    }
    EXPECT_TRUE(round.IsCleared()) << size;
    EXPECT_EQ(round.SetsFound(), round.SetCount()) << size;
    EXPECT_EQ(round.Tries, round.SetCount()) << size;
  }
}

TEST(MemoryRoundFinish, PaysThreeDifferentCommonKindsAndALanternOnlyWhenCleared) {
  std::mt19937 random(4);
  // The kinds are drawn at random, so the check is repeated to cover many draws.
  for (int draw = 0; draw < 50; ++draw) {
    MemoryRound round = PairsRound();
    round.Owners.assign(8, 0);
    round.Earned = Bag({{Resource::Water, 2}});
    const ResourceBag bonus = round.Finish(random);
    // Four kinds with a count of one each, one of them Lantern, leave three different others.
    ASSERT_EQ(bonus.Counts.size(), 4u);
    EXPECT_EQ(bonus.Count(Resource::Lantern), 1);
    for (const auto& [kind, count] : bonus.Counts) EXPECT_EQ(count, 1);
    ResourceBag total = Bag({{Resource::Water, 2}});
    total.Add(bonus.Counts);
    // Finish also adds the bonus to what was earned, so a caller that added the returned bag to
    // Earned would count it twice.
    EXPECT_EQ(round.Earned, total);
  }
  MemoryRound early = PairsRound();
  early.Earned = Bag({{Resource::Water, 2}});
  // With sets still to be found, the bonus is empty and the earnings stay as they were.
  EXPECT_TRUE(early.Finish(random).IsEmpty());
  EXPECT_EQ(early.Earned, Bag({{Resource::Water, 2}}));
}

}  // namespace
}  // namespace pairfinder
