#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "village/GameMessage.h"
#include "village/ResourceBag.h"
#include "village/VillageState.h"

// A best and the season it was set in, counted as the village's seasons played before that
// round: its season is Season % 4 and its year Season / 4 + 1.
struct Best {
  int Value = 0;
  int Season = 0;
  bool operator==(const Best&) const = default;
};

// What one year of the village held.
struct YearTally {
  int Year = 1;
  // Finished rounds by game key.
  std::map<std::string, int> Rounds;
  // What the games paid that year, undos taken off.
  ResourceBag Earned;
  int BuildingsPlaced = 0;
  // The rank reached when the year ended (index into Ranks::All()).
  int Rank = 0;
  bool operator==(const YearTally&) const = default;
};

// One best as the records show it.
struct BestEntry {
  // The game it belongs to ("Jadestack").
  std::string Game;
  // Its name on its own ("Longest streak") and inside a sentence ("the longest streak").
  std::string Title;
  std::string Phrase;
  Best Mark;
  bool operator==(const BestEntry&) const = default;
};

// What the player achieved over the whole save, kept beside the village. Updated by the window
// from every message the village applied and from every building placed.
class Records {
 public:
  // Finished rounds by game key ("jadestack", "quadrille", "pairfinder").
  std::map<std::string, int> SeasonsPlayed;
  // Jadestack: cleared boards by layout name, the longest streak of any round, and the fewest
  // hints and shuffles used on a cleared board.
  std::map<std::string, int> BoardsCleared;
  std::optional<Best> LongestStreak;
  std::optional<Best> FewestHints;
  std::optional<Best> FewestShuffles;
  // Quadrille: the best total of a round played to its end by rule set name, and the most one
  // line paid.
  std::map<std::string, Best> BestTotal;
  std::optional<Best> BestLine;
  // Pairfinder: rounds with every set found by set size, and the fewest misses of such a round
  // played alone.
  std::map<std::string, int> RoundsCompleted;
  std::optional<Best> FewestMisses;
  // What the games paid over all time, undos taken off.
  ResourceBag Earned;
  // Buildings placed over all time.
  int BuildingsPlaced = 0;
  // The year being played.
  YearTally ThisYear;
  // The year that ended last, until its review has been shown.
  std::optional<YearTally> Review;
  // Properties of the saved records this version does not read, written back as they were.
  nlohmann::ordered_json Kept = nlohmann::ordered_json::object();

  // Notes a message the village has just applied for the game with this key; village is the
  // state after it. Returns the bests that a round's end set, none for other messages. The
  // year's tally closes into Review when the round ended the fourth season of a year.
  std::vector<BestEntry> Note(std::string_view game, const GameMessage& message, const VillageState& village);
  // Applies a game's message to village and, when applied, notes it: what the window does with
  // every message. Returns the refusal flag as VillageState::Apply does; bests gets the bests
  // the message set.
  [[nodiscard]] bool Apply(VillageState& village, std::string_view game, const GameMessage& message,
                           std::vector<BestEntry>& bests);
  // Notes a building just placed in village.
  void NoteBuilt(const VillageState& village);

  // Every best held, game by game: Jadestack's, Quadrille's, then Pairfinder's.
  std::vector<BestEntry> Bests() const;
  // The one line a round's end dialog gives its new bests ("A new best for Poker Hands: 412."),
  // empty for none.
  static std::string NewBestLine(const std::vector<BestEntry>& bests);
  // "Spring, year 3" for a best's season.
  static std::string SeasonText(int season);

  bool operator==(const Records&) const = default;

 private:
  // The tally of the given year, started afresh when the one held is of another year.
  YearTally& YearOf(int year);
};

// Prints the records as the save file holds them, where a test shows them.
void PrintTo(const Records& records, std::ostream* out);
