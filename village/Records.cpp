/*
 * Keeps running totals, per-year tallies and best marks in step with the messages a game sends.
 * Apply lets the village decide first and passes an accepted message to Note, which handles it by
 * type and returns the bests it set. The yearly figures go through YearOf into ThisYear, which is
 * copied to Review when a fourth season ends. Bests and NewBestLine turn the marks into entries
 * and text.
 */
#include "village/Records.h"

#include <algorithm>
#include <limits>

namespace {

// Joins several lambdas into one callable, so that std::visit in Note picks the handler by message
// type.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Stops at the largest int, since one more step would overflow.
void Count(int& count) {
  if (count < std::numeric_limits<int>::max()) ++count;
}

// Takes amount off bag, never below 0: an undo of gains earned before the records were kept.
void TakeOff(ResourceBag& bag, const ResourceBag& amount) {
  // With 5 to take and 3 held, this adds -3 and leaves 0.
  for (const auto& [kind, count] : amount.Counts) bag.Add(kind, -std::min(count, bag.Count(kind)));
}

// Keeps value in best when it beats what is held (higher or lower is better), or when none is.
bool Beat(std::optional<Best>& best, int value, int season, bool higherIsBetter) {
  // A tie is no new best: the mark and the season it was first reached in stay.
  if (best && (higherIsBetter ? value <= best->Value : value >= best->Value)) return false;
  best = Best{value, season};
  return true;
}

YearTally NewYear(int year) {
  YearTally tally;
  tally.Year = year;
  return tally;
}

}  // namespace

YearTally& Records::YearOf(int year) {
  // Any other year, earlier or later, replaces the held tally with an empty one. The reference
  // returned is ThisYear itself, not a copy.
  if (ThisYear.Year != year) ThisYear = NewYear(year);
  return ThisYear;
}

std::vector<BestEntry> Records::Note(std::string_view game, const GameMessage& message, const VillageState& village) {
  std::vector<BestEntry> set;
  const auto finished = [&](const RoundFinished& m) {
    // The season the round was played in: the one that has just passed.
    const int season = std::max(village.SeasonsPlayed - 1, 0);
    // Seasons count from 0 and years from 1: after 4 seasons played, season is 3 and year 1; after
    // 5, season is 4 and year 2.
    const int year = season / 4 + 1;
    YearTally& tally = YearOf(year);
    Earned.Add(m.Bonus.Counts);
    tally.Earned.Add(m.Bonus.Counts);
    // Counted for any game name and also for a round that was not completed; the bests below
    // depend on both.
    Count(SeasonsPlayed[std::string(game)]);
    Count(tally.Rounds[std::string(game)]);

    const RoundResult& r = m.Result;
    const auto keep = [&](std::optional<Best>& best, int value, bool higher, std::string_view owner, std::string title,
                          std::string phrase) {
      if (Beat(best, value, season, higher))
        set.push_back({std::string(owner), std::move(title), std::move(phrase), *best});
    };
    if (game == "jadestack") {
      if (r.Completed) Count(BoardsCleared[r.Variant]);
      // A single match starts a run but is no streak.
      if (r.LongestStreak > 1)
        keep(LongestStreak, r.LongestStreak, true, "Jadestack", "Longest streak", "the longest streak");
      if (r.Completed) {
        // Fewer is better here, so a round given up with 0 hints would win if it were not left
        // out.
        keep(FewestHints, r.Hints, false, "Jadestack", "Fewest hints", "the fewest hints");
        keep(FewestShuffles, r.Shuffles, false, "Jadestack", "Fewest shuffles", "the fewest shuffles");
      }
    } else if (game == "quadrille") {
      if (r.Completed) {
        std::optional<Best> total;
        if (const auto held = BestTotal.find(r.Variant); held != BestTotal.end()) total = held->second;
        keep(total, r.Total, true, "Quadrille", r.Variant, r.Variant);
        // total holds a value by now: either the old best, or the new one, since Beat accepts any
        // value when none is held.
        BestTotal[r.Variant] = *total;
      }
      // Unlike the total, a line counts even when the round was not completed.
      if (r.BestLine > 0) keep(BestLine, r.BestLine, true, "Quadrille", "Best single line", "the best single line");
    } else if (game == "pairfinder" && r.Completed) {
      Count(RoundsCompleted[r.Variant]);
      if (r.Alone) keep(FewestMisses, r.Misses, false, "Pairfinder", "Fewest misses alone", "the fewest misses");
    }

    // The fourth season of the year has ended: the year closes for its review.
    if (village.SeasonsPlayed > 0 && village.SeasonsPlayed % 4 == 0) {
      // tally refers to ThisYear, so the rank must be set and the copy made before the last step
      // replaces it with the next year.
      tally.Rank = village.Rank;
      Review = tally;
      ThisYear = NewYear(year + 1);
    }
  };
  // Each alternative of GameMessage needs a handler here or the visit does not compile. The type
  // is written ::Earned because the member Earned hides it.
  std::visit(Overloaded{
                 [](const std::monostate&) {},
                 [&](const ::Earned& m) {
                   Earned.Add(m.Amount.Counts);
                   YearOf(village.Year()).Earned.Add(m.Amount.Counts);
                 },
                 [&](const TakenBack& m) {
                   TakeOff(Earned, m.Amount);
                   // When 5 are taken back and this year holds only 2, its tally ends at 0.
                   TakeOff(YearOf(village.Year()).Earned, m.Amount);
                 },
                 finished,
                 [](const BoardChanged&) {},
             },
             message);
  return set;
}

bool Records::Apply(VillageState& village, std::string_view game, const GameMessage& message,
                    std::vector<BestEntry>& bests) {
  // Cleared first, so that a refused message leaves no bests from an earlier call.
  bests.clear();
  if (village.Apply(message)) return true;  // true: refused, nothing changed
  // Must follow the village's own Apply, because Note works out the round's season from the
  // updated SeasonsPlayed.
  bests = Note(game, message, village);
  return false;
}

void Records::NoteBuilt(const VillageState& village) {
  Count(BuildingsPlaced);
  Count(YearOf(village.Year()).BuildingsPlaced);
}

// The titles and phrases repeat those Note passes to keep, so a change to one belongs in both.
std::vector<BestEntry> Records::Bests() const {
  std::vector<BestEntry> bests;
  const auto add = [&bests](const std::optional<Best>& best, std::string game, std::string title, std::string phrase) {
    if (best) bests.push_back({std::move(game), std::move(title), std::move(phrase), *best});
  };
  add(LongestStreak, "Jadestack", "Longest streak", "the longest streak");
  add(FewestHints, "Jadestack", "Fewest hints", "the fewest hints");
  add(FewestShuffles, "Jadestack", "Fewest shuffles", "the fewest shuffles");
  for (const auto& [rules, best] : BestTotal) add(best, "Quadrille", rules, rules);
  add(BestLine, "Quadrille", "Best single line", "the best single line");
  add(FewestMisses, "Pairfinder", "Fewest misses alone", "the fewest misses");
  return bests;
}

std::string Records::NewBestLine(const std::vector<BestEntry>& bests) {
  if (bests.empty()) return {};
  if (bests.size() == 1)
    return "A new best for " + bests.front().Phrase + ": " + std::to_string(bests.front().Mark.Value) + ".";
  std::string line = "New bests: ";
  for (std::size_t i = 0; i < bests.size(); ++i) {
    // Three entries read "a 1, b 2 and c 3": the last gets " and ", the ones between a comma.
    if (i > 0) line += i + 1 == bests.size() ? " and " : ", ";
    line += bests[i].Phrase + " " + std::to_string(bests[i].Mark.Value);
  }
  return line + ".";
}

std::string Records::SeasonText(int season) {
  // In C++ -1 % 4 is -1; adding 4 and taking the remainder again gives 3, so the member number
  // stays within 0 to 3. Season 5 gives member 1, year 2.
  const auto of = static_cast<SeasonOfYear>(((season % 4) + 4) % 4);
  return std::string(MemberName(of)) + ", year " + std::to_string(season / 4 + 1);
}
