// Jadestack's round: one season of matching tiles on a board, with hints, shuffles and undo.
#pragma once

#include <iosfwd>
#include <optional>
#include <random>
#include <vector>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/MatchRecord.h"
#include "jadestack/core/TilePair.h"
#include "village/Resource.h"
#include "village/ResourceBag.h"
#include "village/VillageHelp.h"

namespace jadestack {

// One season of tile matching: the board, the tally, the hint and shuffle stock and the undo history.
// The round never talks to the village; the play screen sends the messages for what it returns.
class MahjongRound {
 public:
  // The hints and shuffles of every round, before the village's extras.
  static constexpr int BaseHints = 3;
  static constexpr int BaseShuffles = 1;

  // The tiles. An empty, undealt board in a round made without Start.
  MahjongBoard Board;
  // Everything this round has paid so far, the clearing bonus included once finished.
  ResourceBag Earned;
  // Hints still available.
  int HintsLeft = 0;
  // Shuffles still available.
  int ShufflesLeft = 0;
  // The kind of the most recent match still standing.
  std::optional<Resource> LastKind;
  // The standing matches, oldest first.
  std::vector<MatchRecord> History;
  // The matches undone since the last new match or shuffle, the latest undone last: what
  // Redo takes again. Kept for this sitting only, never saved.
  std::vector<MatchRecord> Undone;

  // A new round on a freshly dealt board of the layout, with 3 hints and 1 shuffle plus the
  // village's extras.
  static MahjongRound Start(const VillageHelp& help, std::mt19937& random,
                            const TileLayout& layout = TileLayout::Classic());

  // Takes tiles a and b away and pays them through help, with a streak when the previous
  // standing match was of the same kind, and forgets what was undone; none, changing
  // nothing, when they cannot be matched.
  [[nodiscard]] std::optional<MatchRecord> Match(int a, int b, const VillageHelp& help);
  // Puts the last match back on the board and takes its gains off the tally; false when there is none.
  [[nodiscard]] bool Undo();
  // The match Redo would make now, with what it would pay, changing nothing; none when
  // nothing is left to redo.
  std::optional<MatchRecord> NextRedo(const VillageHelp& help) const;
  // Takes the latest undone pair again and pays it as a match made now; none when nothing
  // is left to redo.
  [[nodiscard]] std::optional<MatchRecord> Redo(const VillageHelp& help);
  // A pair that matches now, using up one hint; none, keeping the hint, when out of hints or stuck.
  [[nodiscard]] std::optional<TilePair> UseHint();
  // Shuffles the present tiles and uses a shuffle; false, keeping it, when none is left, the board
  // is empty or fewer than two tiles are free (no shuffle could give a match).
  [[nodiscard]] bool UseShuffle(std::mt19937& random);
  // Ends the round: on a cleared board a bonus of 2 each of three random everyday kinds and
  // 1 Lantern, added to Earned; an empty bag when tiles are left.
  ResourceBag Finish(std::mt19937& random);

  // True when tiles are left but no two free tiles match.
  bool IsStuck() const;
  // What the last standing match paid, or none when nothing is left to undo.
  std::optional<ResourceBag> LastGains() const;

  // Equal as saved: the redo list is left out.
  bool operator==(const MahjongRound& other) const;

 private:
  // The record of matching a and b now, or none when they cannot be matched.
  std::optional<MatchRecord> Planned(int a, int b, const VillageHelp& help) const;
  void Take(const MatchRecord& record);
};

}  // namespace jadestack

namespace jadestack {

// Prints the round as its saved board, where a test shows it.
void PrintTo(const MahjongRound& round, std::ostream* out);

}  // namespace jadestack
