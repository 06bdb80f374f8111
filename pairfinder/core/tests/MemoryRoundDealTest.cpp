/*
 * Checks what MemoryRound::Start deals from a setup, across the kinds, the set sizes and three
 * pairings of face and category. Small helpers turn a case into a setup and group the dealt cards
 * by set, and two expectation functions hold the rules that differ between the kinds. Each test
 * seeds its own generator, so its deals repeat from run to run. Later tests cover which letters
 * can appear, the limit on lantern sets, the starting state of a round, and setups with values out
 * of range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "pairfinder/core/MemoryRound.h"

namespace pairfinder {
namespace {

struct DealCase {
  SetKind kind;
  CardFace face;
  std::string pack;
  int setSize;
};

// Names the case in failure messages, since one test loops over many of them.
std::string Describe(const DealCase& c) {
  return std::string(MemberName(c.kind)) + " " + c.pack + " " + std::to_string(c.setSize);
}

// Two kinds, three categories and four set sizes make 24 cases. Words are paired with Food and
// pictures with Nature, so both categories come up without trying every pairing.
std::vector<DealCase> AllDeals() {
  std::vector<DealCase> cases;
  const std::vector<std::pair<CardFace, std::string>> categories{
      {CardFace::Pictures, "Nature"}, {CardFace::Words, "Food"}, {CardFace::Letters, "Letters"}};
  for (SetKind kind : AllMembers<SetKind>()) {
    for (const auto& [face, pack] : categories) {
      for (int size = 2; size <= 5; ++size) cases.push_back({kind, face, pack, size});
    }
  }
  return cases;
}

// Fields not set here keep their defaults, so these rounds are played alone, with the first look
// and the surprise cards on.
MemorySetup SetupFor(const DealCase& c) {
  MemorySetup setup;
  setup.Kind = c.kind;
  setup.Face = c.face;
  setup.Pack = c.pack;
  setup.SetSize = c.setSize;
  return setup;
}

// The items dealt from each set, by set index.
std::map<int, std::multiset<int>> ItemsBySet(const MemoryRound& round) {
  // A multiset keeps repeated items, which lets the checks below tell copies of one front from
  // different cards.
  std::map<int, std::multiset<int>> items;
  for (const MemoryCard& card : round.Cards) items[card.Set].insert(card.Item);
  return items;
}

void ExpectBelongTogether(const MemoryRound& round, const MemorySetup& setup, const std::string& what) {
  EXPECT_EQ(static_cast<int>(round.Sets.size()), setup.SetCount()) << what;
  for (const auto& [set, items] : ItemsBySet(round)) {
    // Copying into a set drops repeats, so the sizes agree only when the items differ: {0, 3, 4}
    // passes and {0, 3, 3} does not.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size()) << what << ": items repeat";
    if (round.Sets[static_cast<std::size_t>(set)].IsLetter()) {
      // Letters keep their order: capital, small letter, then the words.
      std::multiset<int> first;
      // For sets of three, a letter has to deal exactly items 0, 1 and 2, while a picture set may
      // deal whichever different items it likes.
      for (int i = 0; i < setup.SetSize; ++i) first.insert(i);
      EXPECT_EQ(items, first) << what;
    }
  }
}

void ExpectSamePicture(const MemoryRound& round, const MemorySetup& setup, const std::string& what) {
  // Every category has more sets than a round needs fronts, so each front comes from its own set.
  EXPECT_EQ(static_cast<int>(round.Sets.size()), setup.SetCount()) << what;
  for (const auto& [set, items] : ItemsBySet(round)) {
    EXPECT_EQ(static_cast<int>(items.size()), setup.SetSize) << what;
    // Counting the first item and getting the full size means that the cards are all copies of one
    // front, as in {3, 3, 3}.
    EXPECT_EQ(items.count(*items.begin()), items.size()) << what << ": one front per set";
    if (round.Sets[static_cast<std::size_t>(set)].IsLetter()) {
      // Copies of a letter show its capital, which is item 0.
      EXPECT_EQ(*items.begin(), 0) << what;
    }
  }
}

TEST(MemoryRoundStart, DealsEveryKindCategoryAndSetSize) {
  std::mt19937 random(11);
  for (const DealCase& c : AllDeals()) {
    const MemorySetup setup = SetupFor(c);
    // Repeating each case 25 times gives 600 rounds, so a rule that breaks only on some draws has
    // a chance to show.
    for (int deal = 0; deal < 25; ++deal) {
      const std::string what = Describe(c);
      const MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
      // Stops the test on an invalid round, before the helpers use the cards' set numbers as
      // indexes into Sets.
      ASSERT_TRUE(round.IsValid()) << what;
      EXPECT_EQ(static_cast<int>(round.Cards.size()), setup.CardCount()) << what;
      EXPECT_EQ(round.Columns, setup.Shape().first) << what;
      EXPECT_EQ(round.SetCount(), setup.SetCount()) << what;
      int lanterns = 0;
      for (const CardSet& set : round.Sets) {
        EXPECT_EQ(set.Pack, c.pack) << what;
        if (set.Resource == Resource::Lantern) ++lanterns;
      }
      EXPECT_LE(lanterns, 1) << what;
      if (c.kind == SetKind::BelongTogether) {
        ExpectBelongTogether(round, setup, what);
      } else {
        ExpectSamePicture(round, setup, what);
      }
    }
  }
}

// A letter needs five cards to fill such a set: capital, small letter and three words. Letters
// with fewer have to be left out of the draw.
TEST(MemoryRoundStart, LetterSetsOfFiveComeFromTheThirteenLettersWithThreeWords) {
  std::mt19937 random(3);
  MemorySetup setup = SetupFor({SetKind::BelongTogether, CardFace::Letters, "Letters", 5});
  std::set<std::string> used;
  // Each deal uses two letters, so 200 deals give 400 picks, plenty for each of the 13 letters to
  // turn up.
  for (int deal = 0; deal < 200; ++deal) {
    const MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
    EXPECT_EQ(round.Columns, 5);
    EXPECT_EQ(round.Cards.size(), 10u);
    for (const CardSet& set : round.Sets) used.insert(set.Name);
  }
  EXPECT_EQ(used.size(), 13u);
  for (const char* absent : {"Letter E", "Letter I", "Letter Q", "Letter X", "Letter O"})
    EXPECT_FALSE(used.contains(absent));
}

TEST(MemoryRoundStart, TheLanternSetComesUpButNeverTwice) {
  std::mt19937 random(5);
  // Sets of two give the most sets in a round, six, and so the best chance of meeting a lantern
  // letter.
  const MemorySetup setup = SetupFor({SetKind::SamePicture, CardFace::Letters, "Letters", 2});
  int withLantern = 0;
  for (int deal = 0; deal < 300; ++deal) {
    const MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
    const auto lanterns = std::count_if(round.Sets.begin(), round.Sets.end(),
                                        [](const CardSet& set) { return set.Resource == Resource::Lantern; });
    EXPECT_LE(lanterns, 1);
    withLantern += lanterns;
  }
  // Without this the limit above would also hold if lantern sets were never dealt at all.
  EXPECT_GT(withLantern, 0);
}

TEST(MemoryRoundStart, SetsUpAFreshRoundFromTheSetupAndThePerks) {
  std::mt19937 random(9);
  MemorySetup setup;
  setup.Mode = PlayMode::TakingTurns;
  // Adds "Player 3" with Square, the first look that the two default players leave free, so the
  // comparison covers more than the defaults.
  setup.AddPlayer();
  VillageHelp help;
  help.ExtraHints = 2;
  help.ExtraShuffles = 1;
  for (bool options : {true, false}) {
    setup.LookFirst = options;
    setup.SurpriseCards = options;
    const MemoryRound round = MemoryRound::Start(setup, help, random);
    EXPECT_EQ(round.Mode, PlayMode::TakingTurns);
    EXPECT_EQ(round.Players, setup.Players);
    // With two extra hints the round starts with four peeks, whether or not the other options are
    // on.
    EXPECT_EQ(round.PeeksLeft, 4);
    EXPECT_EQ(round.IsLooking, options);
    EXPECT_TRUE(std::none_of(round.Owners.begin(), round.Owners.end(), [](const auto& o) { return o.has_value(); }));
    EXPECT_TRUE(round.Open.empty());
    EXPECT_TRUE(round.Earned.IsEmpty());
    EXPECT_EQ(round.Turn, 0);
    EXPECT_EQ(round.Tries, 0);
    EXPECT_FALSE(round.OnAStreak);
    if (options) {
      ASSERT_EQ(round.Surprises.size(), 2u);
      // The cards that hide the surprises are random, so only the kinds are compared: one peek and
      // one gift.
      std::multiset<Surprise> kinds;
      for (const auto& [index, surprise] : round.Surprises) kinds.insert(surprise);
      EXPECT_EQ(kinds, (std::multiset<Surprise>{Surprise::Peek, Surprise::Gift}));
    } else {
      EXPECT_TRUE(round.Surprises.empty());
    }
  }
}

TEST(MemoryRoundStart, OnlyTakingTurnsKeepsNamedPlayers) {
  std::mt19937 random(1);
  for (PlayMode mode : {PlayMode::Alone, PlayMode::CallItOut}) {
    // The default setup already names two players, so the empty list shows that Start leaves them
    // out in these modes.
    MemorySetup setup;
    setup.Mode = mode;
    EXPECT_TRUE(MemoryRound::Start(setup, VillageHelp{}, random).Players.empty());
  }
}

// A setup that was changed by hand still deals a playable round.
TEST(MemoryRoundStart, AnUnknownCategoryDealsTheFaceCategory) {
  std::mt19937 random(1);
  MemorySetup setup;
  setup.Pack = "Space";
  // The size is raised to 2 and the category falls back to the first one of the default Pictures
  // face, the same results that MemorySetup::Repair gives.
  setup.SetSize = 0;
  const MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
  EXPECT_TRUE(round.IsValid());
  EXPECT_EQ(round.SetSize, 2);
  EXPECT_EQ(round.Sets.front().Pack, "Nature");
}

}  // namespace
}  // namespace pairfinder
