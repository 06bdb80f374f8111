/*
 * Sends sequences of game messages through Records::Apply and checks the bests, counts and year
 * tallies that result. Each Case gives the village's starting season, the steps, and a check that
 * sees the records and the bests of the last step; Round, Jade, Grid and Memory build the round
 * results. One village and one Records live through all steps of a case, so the place of a round
 * in the list decides the season its bests carry. Two separate tests cover the year review and the
 * count of buildings.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "village/Records.h"

namespace {

// A message of one game, sent to the village as the window sends it.
struct Step {
  // The key under which the round is counted in SeasonsPlayed and in the year's Rounds.
  std::string Game;
  GameMessage Message;
};

struct Case {
  const char* Name;
  int StartSeasons;         // the village's seasons played before the first step
  std::vector<Step> Steps;  // sent in order; a refused one must change nothing
  std::function<void(const Records&, const std::vector<BestEntry>&)> Check;  // records and the last step's bests
};

// googletest finds this overload through the argument's type and prints the name in a failure in
// place of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

RoundFinished Round(RoundResult result, ResourceBag bonus = {}) { return RoundFinished{bonus, std::move(result)}; }

RoundResult Jade(bool cleared, int streak, int hints, int shuffles) {
  return {.Variant = "Classic", .Completed = cleared, .LongestStreak = streak, .Hints = hints, .Shuffles = shuffles};
}

RoundResult Grid(const char* rules, bool complete, int total, int line) {
  return {.Variant = rules, .Completed = complete, .Total = total, .BestLine = line};
}

// The set size serves as the variant and so as the key in RoundsCompleted; alone decides whether
// the misses can become a best.
RoundResult Memory(const char* size, bool found, bool alone, int misses) {
  return {.Variant = size, .Completed = found, .Alone = alone, .Misses = misses};
}

// Must stay above Cases: objects in one file are initialised from the top down, and the table
// copies this bag.
const ResourceBag Bamboo3 = ResourceBag::Of({{Resource::Bamboo, 3}});

const Case Cases[] = {
    {"gains and an undo count what was kept",
     0,
     {{"jadestack", Earned{Bamboo3}}, {"jadestack", TakenBack{ResourceBag::Of({{Resource::Bamboo, 2}})}}},
     [](const Records& r, const auto&) {
       // 3 Bamboo gained less 2 taken back leaves 1, in the total of the whole save as in the
       // year's tally.
       EXPECT_EQ(r.Earned, ResourceBag::Of({{Resource::Bamboo, 1}}));
       EXPECT_EQ(r.ThisYear.Earned, ResourceBag::Of({{Resource::Bamboo, 1}}));
     }},
    {"refused messages change nothing",
     0,
     {{"jadestack", TakenBack{Bamboo3}},
      {"jadestack", GameMessage{}},
      {"jadestack", Earned{ResourceBag::Of({{Resource::Stone, -1}})}},
      {"jadestack", Round(Jade(true, 3, 0, 0), ResourceBag::Of({{Resource::Stone, -2}}))},
      {"jadestack", Round(Jade(true, -1, 0, 0))},
      {"pairfinder", Round(Memory("2", true, true, -2))}},
     [](const Records& r, const auto& bests) {
       // The steps try Bamboo the store does not hold, a default message, a negative gain, a
       // negative bonus, a negative streak and negative misses. Equality with new records also
       // shows that no season was counted for the refused rounds.
       EXPECT_EQ(r, Records{});
       EXPECT_TRUE(bests.empty());
     }},
    {"a board change is no achievement",
     0,
     {{"quadrille", BoardChanged{}}},
     [](const Records& r, const auto&) { EXPECT_EQ(r, Records{}); }},
    {"a cleared board sets every Jadestack best in its season",
     5,
     {{"jadestack", Round(Jade(true, 4, 1, 0), Bamboo3)}},
     [](const Records& r, const auto& bests) {
       EXPECT_EQ(r.SeasonsPlayed.at("jadestack"), 1);
       EXPECT_EQ(r.BoardsCleared.at("Classic"), 1);
       // The best carries the seasons played before this round, 5, and not the 6 reached by
       // finishing it. 5 mod 4 = 1 is Summer, and 5 / 4 + 1 = 2 is the year.
       EXPECT_EQ(r.LongestStreak, (Best{4, 5}));
       EXPECT_EQ(r.FewestHints, (Best{1, 5}));
       EXPECT_EQ(r.FewestShuffles, (Best{0, 5}));
       EXPECT_EQ(r.Earned, Bamboo3);
       EXPECT_EQ(bests.size(), 3u);
       EXPECT_EQ(Records::SeasonText(5), "Summer, year 2");
     }},
    {"a board left with tiles keeps its streak but no fewest",
     0,
     {{"jadestack", Round(Jade(false, 2, 0, 0))}},
     [](const Records& r, const auto&) {
       EXPECT_TRUE(r.BoardsCleared.empty());
       EXPECT_EQ(r.LongestStreak, (Best{2, 0}));
       // Hints and shuffles were both 0, but the board was not cleared. If they counted, giving up
       // at once would set a fewest that nobody could beat.
       EXPECT_FALSE(r.FewestHints);
       EXPECT_FALSE(r.FewestShuffles);
     }},
    {"a single match is no streak",
     0,
     {{"jadestack", Round(Jade(false, 1, 0, 0))}},
     [](const Records& r, const auto& bests) {
       // The round still counts as a season played, though a streak of 1 sets no best.
       EXPECT_EQ(r.SeasonsPlayed.at("jadestack"), 1);
       EXPECT_FALSE(r.LongestStreak);
       EXPECT_TRUE(bests.empty());
     }},
    {"a worse round keeps the bests, a better one replaces them",
     0,
     {{"jadestack", Round(Jade(true, 5, 2, 1))},
      {"jadestack", Round(Jade(true, 3, 3, 1))},
      {"jadestack", Round(Jade(true, 6, 0, 1))}},
     [](const Records& r, const auto& bests) {
       EXPECT_EQ(r.BoardsCleared.at("Classic"), 3);
       // The rounds fall in seasons 0, 1 and 2. Streaks of 5, 3 and 6 leave 6 from season 2, and
       // hints of 2, 3 and 0 leave 0 from the same season.
       EXPECT_EQ(r.LongestStreak, (Best{6, 2}));
       EXPECT_EQ(r.FewestHints, (Best{0, 2}));
       EXPECT_EQ(r.FewestShuffles, (Best{1, 0}));  // an equal count is no new best
       // The list holds the last step's bests only: the three set by the first round are gone.
       ASSERT_EQ(bests.size(), 2u);
       EXPECT_EQ(Records::NewBestLine(bests), "New bests: the longest streak 6 and the fewest hints 0.");
     }},
    {"Quadrille totals count only grids played to the end, per rule set",
     0,
     {{"quadrille", Round(Grid("Poker Hands", true, 40, 5))},
      {"quadrille", Round(Grid("Poker Hands", false, 90, 6))},
      {"quadrille", Round(Grid("Make 21", true, 12, 2))}},
     [](const Records& r, const auto& bests) {
       // The total of 90 came from an unfinished grid, so 40 from season 0 stands, while the line
       // of 6 from that same grid counts. The 12 is lower than 40 but is the first total under its
       // own rules.
       EXPECT_EQ(r.BestTotal.at("Poker Hands"), (Best{40, 0}));
       EXPECT_EQ(r.BestTotal.at("Make 21"), (Best{12, 2}));
       EXPECT_EQ(r.BestLine, (Best{6, 1}));
       EXPECT_EQ(r.SeasonsPlayed.at("quadrille"), 3);
       EXPECT_EQ(Records::NewBestLine(bests), "A new best for Make 21: 12.");
     }},
    {"Pairfinder counts found rounds by set size, misses only alone",
     0,
     {{"pairfinder", Round(Memory("3", true, false, 1))},
      {"pairfinder", Round(Memory("3", false, true, 0))},
      {"pairfinder", Round(Memory("2", true, true, 4))}},
     [](const Records& r, const auto&) {
       EXPECT_EQ(r.RoundsCompleted.at("3"), 1);
       EXPECT_EQ(r.RoundsCompleted.at("2"), 1);
       // The 1 miss of the first round was not made alone, and the 0 misses of the second belong
       // to a round not completed. That leaves the 4 of the third round, in season 2.
       EXPECT_EQ(r.FewestMisses, (Best{4, 2}));
     }},
    {"the fourth season closes the year for its review",
     2,
     {{"jadestack", Earned{Bamboo3}},
      {"pairfinder", Round(Memory("2", false, true, 0))},
      {"quadrille", Round(Grid("Make 21", false, 0, 0))},
      {"quadrille", Earned{Bamboo3}}},
     [](const Records& r, const auto&) {
       // Two rounds take the village from 2 seasons to 4, which ends year 1. The Bamboo gained
       // before that goes into the review, and the Bamboo gained after it starts the tally of year
       // 2.
       ASSERT_TRUE(r.Review);
       EXPECT_EQ(r.Review->Year, 1);
       EXPECT_EQ(r.Review->Rounds, (std::map<std::string, int>{{"pairfinder", 1}, {"quadrille", 1}}));
       EXPECT_EQ(r.Review->Earned, Bamboo3);
       EXPECT_EQ(r.ThisYear.Year, 2);
       EXPECT_EQ(r.ThisYear.Earned, Bamboo3);
     }},
};

class RecordsUpdate : public ::testing::TestWithParam<Case> {};

TEST_P(RecordsUpdate, FollowsTheMessagesTheVillageApplied) {
  const Case& c = GetParam();
  VillageState village;
  village.SeasonsPlayed = c.StartSeasons;
  // With one Stone in the store, a gain of -1 Stone would not take the store below zero, so its
  // refusal has to come from the negative count itself.
  village.Resources.Add(Resource::Stone, 1);
  Records records;
  std::vector<BestEntry> bests;
  for (const Step& step : c.Steps) {
    // Copies are needed because Apply works on the village and the records together, and a refusal
    // must leave both as they were.
    const VillageState before = village;
    const Records was = records;
    if (records.Apply(village, step.Game, step.Message, bests)) {  // true: refused
      EXPECT_EQ(village, before);
      EXPECT_EQ(records, was);
    }
  }
  c.Check(records, bests);
}

INSTANTIATE_TEST_SUITE_P(Sequences, RecordsUpdate, ::testing::ValuesIn(Cases), [](const auto& param) {
  std::string name;
  // googletest accepts only letters, digits and underscores in a test name, so spaces and commas
  // become underscores. The cast matters because isalnum is undefined for a negative char.
  for (const char* c = param.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

TEST(Records, TheReviewComesAtTheEndOfEveryFourthSeasonOnly) {
  VillageState village;
  Records records;
  std::vector<BestEntry> bests;
  for (int round = 1; round <= 12; ++round) {
    ASSERT_FALSE(records.Apply(village, "jadestack", RoundFinished{}, bests));
    // The village starts at 0 seasons, so the count equals round: reviews come after rounds 4, 8
    // and 12, for years 1, 2 and 3.
    EXPECT_EQ(records.Review.has_value(), round % 4 == 0) << "after round " << round;
    if (records.Review) {
      EXPECT_EQ(records.Review->Year, round / 4);
      EXPECT_EQ(records.Review->Rounds.at("jadestack"), 4);
      // Clearing it here makes the check in the next round see only a review that this next round
      // produced.
      records.Review.reset();  // shown
    }
  }
}

TEST(Records, BuildingsCountInTheirYear) {
  VillageState village;
  village.SeasonsPlayed = 4;
  Records records;
  records.ThisYear.BuildingsPlaced = 3;  // left from a year that has passed
  // 4 seasons mean year 4 / 4 + 1 = 2. The tally belongs to an earlier year, so it starts afresh
  // and ends at 1, not 3 + 1 = 4.
  records.NoteBuilt(village);
  EXPECT_EQ(records.BuildingsPlaced, 1);
  EXPECT_EQ(records.ThisYear.Year, 2);
  EXPECT_EQ(records.ThisYear.BuildingsPlaced, 1);
}

}  // namespace
