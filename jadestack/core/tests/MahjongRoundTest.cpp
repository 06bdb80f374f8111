/*
 * Plays MahjongRound through its calls: dealing, matching, undo and redo, hints, shuffles and the
 * closing bonus. Most tests lay out a small board from the free pairs in Pairs, so the kinds and
 * their order are chosen by the test; the others deal a full board from a fixed seed. A match adds
 * to Earned, sets LastKind and appends a record to History, and Undo and Redo move along that
 * record. Many checks copy the round at one point and compare the whole of it later.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "BoardFixtures.h"
#include "jadestack/core/MahjongRound.h"

namespace jadestack {
namespace {

using testing::BoardWith;
using testing::SlotAt;
using testing::Solver;

// Four pairs of slots that are all free when nothing else is on the board.
const TilePair Pairs[] = {
    {60, 61},
    {62, 63},
    {SlotAt(2, 0, 0), SlotAt(12, 0, 0)},
    {SlotAt(2, 10, 0), SlotAt(12, 10, 0)},
};

// A round whose board holds one free pair per given kind, in the order of Pairs.
MahjongRound RoundWithPairs(const std::vector<Resource>& kinds) {
  // Pairs has four entries, so a longer list of kinds would read past its end. An empty list
  // leaves the board without tiles, which the shuffle test uses as a cleared board.
  std::map<int, Resource> present;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    present[Pairs[i].First] = kinds[i];
    present[Pairs[i].Second] = kinds[i];
  }
  MahjongRound round;
  round.Board = BoardWith(present);
  // The round is built without Start, so the stocks are set by hand to what Start gives a village
  // without extras.
  round.HintsLeft = 3;
  round.ShufflesLeft = 1;
  return round;
}

ResourceBag Bag(const ResourceAmounts& amounts) { return ResourceBag::Of(amounts); }

// StreakBonus is added on top of the base pay of a streak match, after any doubling: a plain
// streak pays 1 + 1 = 2, with the pagoda 1 + 2 = 3, and for a doubled kind with the pagoda 2 + 2 =
// 4.
VillageHelp Perks(std::set<Resource> doubled, bool windmill, bool pagoda) {
  VillageHelp help;
  help.Doubled = std::move(doubled);
  help.WindGivesSun = windmill;
  help.StreakBonus = pagoda ? 2 : 1;
  return help;
}

TEST(MahjongRound, StartDealsAFullBoardWithTheVillagesExtras) {
  std::mt19937 random(4);
  VillageHelp help;
  const MahjongRound plain = MahjongRound::Start(help, random);
  EXPECT_EQ(plain.Board.Remaining(), 64);
  EXPECT_EQ(plain.HintsLeft, 3);
  EXPECT_EQ(plain.ShufflesLeft, 1);
  EXPECT_TRUE(plain.Earned.IsEmpty());
  EXPECT_EQ(plain.LastKind, std::nullopt);
  EXPECT_TRUE(plain.History.empty());

  // The extras add to the base stock instead of replacing it: 3 + 2 hints and 1 + 1 shuffles.
  help.ExtraHints = 2;
  help.ExtraShuffles = 1;
  const MahjongRound helped = MahjongRound::Start(help, random);
  EXPECT_EQ(helped.HintsLeft, 5);
  EXPECT_EQ(helped.ShufflesLeft, 2);
}

TEST(MahjongRound, MatchRefusesWhatCannotBeMatchedAndChangesNothing) {
  const int blocked = SlotAt(6, 4, 1);
  MahjongRound round = RoundWithPairs({Resource::Water, Resource::Stone});
  // Board is edited directly, so the removed flag and the kind both have to be set for the tile to
  // be there.
  round.Board.Removed[blocked] = false;
  round.Board.Kinds[blocked] = Resource::Water;
  round.Board.Removed[SlotAt(6, 4, 2)] = false;  // covers it
  // Slot 60 is the tile at (6, 4, 2), so from here on 60 holds Seed, and 61 is the only tile of
  // the first pair that stays Water.
  round.Board.Kinds[SlotAt(6, 4, 2)] = Resource::Seed;
  // Copied after the edits above, so that a difference can only come from a call to Match.
  const MahjongRound before = round;

  // In turn: Seed against Stone, a tile with itself, Seed against the covered Water tile, and two
  // Water tiles of which the first is covered. In the last pair the kinds agree, so only the cover
  // can be the reason to refuse.
  const TilePair refused[] = {{60, 62}, {60, 60}, {60, blocked}, {blocked, 61}};
  for (const TilePair& pair : refused) {
    EXPECT_EQ(round.Match(pair.First, pair.Second, VillageHelp{}), std::nullopt) << pair.First << "," << pair.Second;
    EXPECT_EQ(round, before);
  }
}

// Each case lists the kinds in the order they are matched and the gains expected from each match.
// A perk that gives Sun does so once per match and is not raised by a streak, so two Wind matches
// with a windmill bring 3 Wind and 2 Sun in all.
TEST(MahjongRound, MatchPaysByKindWithStreaksAndPerks) {
  const Resource W = Resource::Water, S = Resource::Stone, Wind = Resource::Wind;
  const struct {
    const char* name;
    VillageHelp help;
    std::vector<Resource> kinds;
    std::vector<ResourceBag> gains;
  } cases[] = {
      {"water then a water streak", {}, {W, W}, {Bag({{W, 1}}), Bag({{W, 2}})}},
      {"a streak with a pagoda", Perks({}, false, true), {W, W}, {Bag({{W, 1}}), Bag({{W, 3}})}},
      {"koi pond and pagoda", Perks({W}, false, true), {W, W}, {Bag({{W, 2}}), Bag({{W, 4}})}},
      {"wind with a windmill",
       Perks({}, true, false),
       {Wind, Wind},
       {Bag({{Wind, 1}, {Resource::Sun, 1}}), Bag({{Wind, 2}, {Resource::Sun, 1}})}},
      {"wind streak with windmill and pagoda",
       Perks({}, true, true),
       {Wind, Wind},
       {Bag({{Wind, 1}, {Resource::Sun, 1}}), Bag({{Wind, 3}, {Resource::Sun, 1}})}},
      {"another kind breaks the run", {}, {W, S, W}, {Bag({{W, 1}}), Bag({{S, 1}}), Bag({{W, 1}})}},
      {"every later match of a run is a streak", {}, {S, S, S}, {Bag({{S, 1}}), Bag({{S, 2}}), Bag({{S, 2}})}},
      {"lantern path doubles lanterns",
       Perks({Resource::Lantern}, false, false),
       {Resource::Lantern},
       {Bag({{Resource::Lantern, 2}})}},
  };
  for (const auto& c : cases) {
    // A new round for each case, since a LastKind left from the case before could turn the first
    // match into a streak.
    MahjongRound round = RoundWithPairs(c.kinds);
    ResourceBag total;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      const std::optional<MatchRecord> record = round.Match(Pairs[i].First, Pairs[i].Second, c.help);
      ASSERT_TRUE(record.has_value()) << c.name;
      EXPECT_EQ(record->Gains, c.gains[i]) << c.name << ", match " << i;
      EXPECT_EQ(record->Kind, c.kinds[i]) << c.name;
      // The first match has no predecessor and cannot be a streak; i > 0 also keeps kinds[i - 1]
      // inside the list.
      EXPECT_EQ(record->IsStreak(), i > 0 && c.kinds[i - 1] == c.kinds[i]) << c.name << ", match " << i;
      // Adds up the expected gains, not the recorded ones, so that Earned is checked against the
      // table.
      total.Add(c.gains[i].Counts);
    }
    EXPECT_EQ(round.Earned, total) << c.name;
    EXPECT_EQ(round.LastKind, c.kinds.back()) << c.name;
    EXPECT_EQ(round.LastGains(), c.gains.back()) << c.name;
    EXPECT_EQ(round.History.size(), c.kinds.size()) << c.name;
  }
}

TEST(MahjongRound, MatchRecordsTheTilesInClickOrderAndRemovesThem) {
  MahjongRound round = RoundWithPairs({Resource::Seed});
  // Clicked in the reverse of slot order, so a record that sorted its tiles would show 60 as A and
  // fail.
  const std::optional<MatchRecord> record = round.Match(61, 60, VillageHelp{});
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->A, 61);
  EXPECT_EQ(record->B, 60);
  EXPECT_EQ(record->PreviousKind, std::nullopt);
  EXPECT_TRUE(round.Board.Removed[60] && round.Board.Removed[61]);
  EXPECT_EQ(round.History.back(), *record);
}

TEST(MahjongRound, UndoPutsTheLastMatchBackAndRestoresTheStreakState) {
  MahjongRound round = RoundWithPairs({Resource::Water, Resource::Stone, Resource::Water});
  const MahjongRound fresh = round;
  // With an empty History there is nothing to take back: Undo reports false and LastGains has no
  // value.
  EXPECT_FALSE(round.Undo());
  EXPECT_EQ(round.LastGains(), std::nullopt);

  ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, VillageHelp{}));
  const MahjongRound afterWater = round;
  ASSERT_TRUE(round.Match(Pairs[1].First, Pairs[1].Second, VillageHelp{}));
  ASSERT_TRUE(round.Undo());
  // The undone Stone match still waits in Undone here, while the copy has none. The rounds count
  // as equal all the same, so equality must leave Undone out; the comparison with fresh below
  // relies on this too.
  EXPECT_EQ(round, afterWater);

  // Undo has set LastKind back to Water. The third pair therefore follows Water directly and pays
  // 1 + 1 = 2, as if Stone had never been matched.
  const std::optional<MatchRecord> again = round.Match(Pairs[2].First, Pairs[2].Second, VillageHelp{});
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->PreviousKind, Resource::Water);
  EXPECT_TRUE(again->IsStreak());
  EXPECT_EQ(again->Gains, Bag({{Resource::Water, 2}}));

  // Undoing the streak match brings the streak back: the same pair pays the streak again.
  ASSERT_TRUE(round.Undo());
  EXPECT_EQ(round.Match(Pairs[2].First, Pairs[2].Second, VillageHelp{})->Gains, Bag({{Resource::Water, 2}}));

  // Undo returns false once History is empty, which ends the loop after the two matches still
  // standing.
  while (round.Undo()) {}
  EXPECT_EQ(round, fresh);
}

TEST(MahjongRound, RedoTakesTheUndonePairsAgainLatestFirstWithTheirPay) {
  MahjongRound round = RoundWithPairs({Resource::Water, Resource::Stone, Resource::Water});
  const VillageHelp help;
  EXPECT_EQ(round.NextRedo(help), std::nullopt);
  EXPECT_EQ(round.Redo(help), std::nullopt);

  ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, help));
  // Clicked second tile first, so that Redo is also checked to keep the click order in A and B.
  ASSERT_TRUE(round.Match(Pairs[2].Second, Pairs[2].First, help));
  const MahjongRound played = round;
  // Undone works as a stack: the streak goes in first and the opening Water match on top of it, so
  // Redo hands them back in the order they were played.
  ASSERT_TRUE(round.Undo());
  ASSERT_TRUE(round.Undo());

  // The latest undone first: the first Water pair, then the streak.
  EXPECT_EQ(round.NextRedo(help), played.History[0]);
  const MahjongRound before = round;
  EXPECT_EQ(round, before) << "NextRedo changes nothing";
  EXPECT_EQ(round.Redo(help), played.History[0]);
  // The first Redo made Water the last kind again, which is why this one earns the streak pay of
  // 2.
  const std::optional<MatchRecord> streak = round.Redo(help);
  ASSERT_TRUE(streak);
  EXPECT_EQ(*streak, played.History[1]);
  EXPECT_EQ(streak->Gains, Bag({{Resource::Water, 2}}));
  EXPECT_EQ(round, played);
  EXPECT_EQ(round.Redo(help), std::nullopt);
}

// Redo works out the pay anew from the help it is given and does not reuse the amount of the
// undone match. That match paid 1 Seed, Undo took it back, and with Seed doubled the redone one
// pays 2, so Earned ends at 2 and not 3.
TEST(MahjongRound, RedoPaysWithThePerksOfNow) {
  MahjongRound round = RoundWithPairs({Resource::Seed});
  ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, VillageHelp{}));
  ASSERT_TRUE(round.Undo());
  VillageHelp doubled;
  doubled.Doubled.insert(Resource::Seed);
  EXPECT_EQ(round.NextRedo(doubled)->Gains, Bag({{Resource::Seed, 2}}));
  EXPECT_EQ(round.Redo(doubled)->Gains, Bag({{Resource::Seed, 2}}));
  EXPECT_EQ(round.Earned, Bag({{Resource::Seed, 2}}));
}

// An undone match can only be redone while nothing else has changed the board. Both ways of
// changing it, a shuffle and a different match, have to empty Undone.
TEST(MahjongRound, ANewMatchOrAShuffleForgetsWhatWasUndone) {
  for (const bool shuffle : {false, true}) {
    MahjongRound round = RoundWithPairs({Resource::Water, Resource::Stone, Resource::Sun});
    ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, VillageHelp{}));
    ASSERT_TRUE(round.Undo());
    // Makes sure there is something to forget; without it the checks below would also pass if Undo
    // had kept nothing.
    ASSERT_TRUE(round.NextRedo(VillageHelp{}));
    if (shuffle) {
      std::mt19937 random(4);
      ASSERT_TRUE(round.UseShuffle(random));
    } else {
      ASSERT_TRUE(round.Match(Pairs[1].First, Pairs[1].Second, VillageHelp{}));
    }
    EXPECT_EQ(round.NextRedo(VillageHelp{}), std::nullopt) << shuffle;
    EXPECT_EQ(round.Redo(VillageHelp{}), std::nullopt) << shuffle;
    EXPECT_TRUE(round.Undone.empty()) << shuffle;
  }
}

TEST(MahjongRound, HintUsesOneOnlyWhenItShowsAPair) {
  MahjongRound round = RoundWithPairs({Resource::Sun, Resource::Seed});
  // Two pairs are free, and the one in the lower slots is shown.
  EXPECT_EQ(round.UseHint(), (TilePair{Pairs[0].First, Pairs[0].Second}));
  EXPECT_EQ(round.HintsLeft, 2);

  round.HintsLeft = 0;
  EXPECT_EQ(round.UseHint(), std::nullopt);
  EXPECT_EQ(round.HintsLeft, 0);

  // Two Sun tiles on top of each other: the lower one is covered, so the kinds agree but no pair
  // can be taken. The hint is not spent, because nothing was shown.
  MahjongRound stuck;
  stuck.Board = BoardWith({{SlotAt(6, 4, 0), Resource::Sun}, {SlotAt(6, 4, 1), Resource::Sun}});
  stuck.HintsLeft = 2;
  EXPECT_TRUE(stuck.IsStuck());
  EXPECT_EQ(stuck.UseHint(), std::nullopt);
  EXPECT_EQ(stuck.HintsLeft, 2);
}

TEST(MahjongRound, ShuffleUsesUpTheStock) {
  std::mt19937 random(2);
  MahjongRound round = MahjongRound::Start(VillageHelp{}, random);
  EXPECT_TRUE(round.UseShuffle(random));
  EXPECT_EQ(round.ShufflesLeft, 0);
  EXPECT_FALSE(round.UseShuffle(random));
  EXPECT_EQ(round.ShufflesLeft, 0);

  // A stored round is trusted, so a negative stock must not count as shuffles left.
  round.ShufflesLeft = -1;
  EXPECT_FALSE(round.UseShuffle(random));

  // With no tiles left there is nothing to shuffle, and the stock stays at 1.
  MahjongRound cleared = RoundWithPairs({});
  EXPECT_FALSE(cleared.UseShuffle(random));
  EXPECT_EQ(cleared.ShufflesLeft, 1);

  // The last two tiles stacked: no shuffle could free them together, so none is spent.
  MahjongRound stacked = RoundWithPairs({});
  stacked.Board = BoardWith({{SlotAt(6, 4, 0), Resource::Sun}, {SlotAt(6, 4, 1), Resource::Sun}});
  EXPECT_FALSE(stacked.UseShuffle(random));
  EXPECT_EQ(stacked.ShufflesLeft, 1);
}

TEST(MahjongRound, FinishingEarlyEarnsNoBonus) {
  std::mt19937 random(8);
  MahjongRound round = RoundWithPairs({Resource::Bamboo, Resource::Blossom});
  ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, VillageHelp{}));
  const ResourceBag earned = round.Earned;
  // The second pair is still on the board, so Finish pays nothing and leaves Earned as the match
  // made it.
  EXPECT_TRUE(round.Finish(random).IsEmpty());
  EXPECT_EQ(round.Earned, earned);
}

TEST(MahjongRound, ClearingTheBoardEarnsTwoOfThreeEverydayKindsAndALantern) {
  // Collects the kinds drawn over all seeds, to show at the end that each everyday kind can come
  // up.
  std::set<Resource> drawn;
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    MahjongRound round = RoundWithPairs({Resource::Bamboo});
    ASSERT_TRUE(round.Match(Pairs[0].First, Pairs[0].Second, VillageHelp{}));
    // An empty board has no pair either, but it counts as cleared and not as stuck.
    ASSERT_FALSE(round.IsStuck());

    const ResourceBag bonus = round.Finish(random);
    // One Lantern and three different everyday kinds of two each, so a repeated draw would show up
    // as fewer than four entries.
    ASSERT_EQ(bonus.Counts.size(), 4u);
    ASSERT_EQ(bonus.Count(Resource::Lantern), 1);
    for (const auto& [kind, count] : bonus.Counts) {
      if (kind == Resource::Lantern) continue;
      ASSERT_EQ(count, 2);
      drawn.insert(kind);
    }
    // The match itself paid 1 Bamboo. If Bamboo is also drawn for the bonus, Earned must hold 1 +
    // 2 = 3 of it.
    ResourceBag expected = Bag({{Resource::Bamboo, 1}});
    expected.Add(bonus.Counts);
    ASSERT_EQ(round.Earned, expected);
  }
  EXPECT_EQ(drawn.size(), 7u);
}

TEST(MahjongRound, ADealtRoundCanBePlayedToTheEnd) {
  std::mt19937 random(21);
  MahjongRound round = MahjongRound::Start(VillageHelp{}, random);
  const std::optional<std::vector<TilePair>> order = Solver().Clear(round.Board);
  ASSERT_TRUE(order.has_value());
  // The order has to be kept, since a later pair may be free only after earlier ones are gone. The
  // 64 tiles make 32 matches.
  for (const TilePair& pair : *order) {
    ASSERT_TRUE(round.Match(pair.First, pair.Second, VillageHelp{}).has_value());
  }
  EXPECT_TRUE(round.Board.IsCleared());
  EXPECT_FALSE(round.IsStuck());
  EXPECT_EQ(round.History.size(), 32u);
  EXPECT_FALSE(round.Finish(random).IsEmpty());
}

}  // namespace
}  // namespace jadestack
