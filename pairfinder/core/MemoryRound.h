// Pairfinder's round: the cards on the table, the turns and what was found and earned.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pairfinder/core/CardFace.h"
#include "pairfinder/core/CardFront.h"
#include "pairfinder/core/CardSet.h"
#include "pairfinder/core/FlipResult.h"
#include "pairfinder/core/MemoryCard.h"
#include "pairfinder/core/MemoryPlayer.h"
#include "pairfinder/core/MemorySetup.h"
#include "pairfinder/core/PlayMode.h"
#include "pairfinder/core/SetKind.h"
#include "pairfinder/core/Surprise.h"
#include "village/ResourceBag.h"
#include "village/VillageHelp.h"

namespace pairfinder {

// One dealt round and its rules: the cards on the table, the open attempt, the sets found and by
// whom, whose turn it is, peeks, hidden surprises, the streak and everything earned so far.
// A new round is empty; Start deals one, and the board reader fills one from storage.
class MemoryRound {
 public:
  PlayMode Mode = PlayMode::Alone;                // copied from the setup
  SetKind Kind = SetKind::BelongTogether;         // copied from the setup
  CardFace Face = CardFace::Pictures;             // copied from the setup
  int SetSize = 0;                                // cards per set, 2 to 5
  int Columns = 0;                                // columns of the card grid
  std::vector<CardSet> Sets;                      // the dealt sets, each once, in deal order
  std::vector<MemoryCard> Cards;                  // in grid order, left to right, top to bottom
  std::vector<std::optional<int>> Owners;         // per card: who found its set (0 without names)
  std::vector<MemoryPlayer> Players;              // named players, only when taking turns
  std::vector<int> Open;                          // cards turned in the current attempt, in order
  std::map<int, pairfinder::Surprise> Surprises;  // surprises still hidden, by card index
  ResourceBag Earned;                             // everything paid so far, clearing bonus included
  int Turn = 0;                                   // index into Players; 0 without players
  int Tries = 0;                                  // full attempts made
  int PeeksLeft = 0;                              // peeks the players may still take
  bool OnAStreak = false;                         // the last full attempt found a set
  bool IsLooking = false;                         // every card is shown for looking

  // Deals a new round for the setup, with the village's perks, drawing from the game's generator.
  static MemoryRound Start(const MemorySetup& setup, const VillageHelp& help, std::mt19937& random);

  // A missed attempt is open until the players carry on.
  bool IsMissShowing() const;
  // Looking or showing a miss: nothing can be flipped.
  bool IsWaiting() const { return IsLooking || IsMissShowing(); }
  // Sets on the table.
  int SetCount() const;
  // Sets found so far.
  int SetsFound() const;
  // Every card has an owner.
  bool IsCleared() const;

  // The card set of a card.
  const CardSet& SetOf(int index) const;
  // The front a card shows.
  CardFront FrontOf(int index) const;
  // What must be equal for cards to form a set: (set, item) for same pictures, else (set, 0).
  std::pair<int, int> KeyOf(int index) const;
  // What the card belongs to: the front's name for same pictures, else the set's name.
  std::string GoalOf(int index) const;
  // Where Tries and PeeksLeft stop counting up, far beyond any real round and far from the
  // limit of an int.
  static constexpr int MostCount = 999'999;
  // The grid the places can be named and typed in: a column letter, A to Z, and a row digit, 1 to 9.
  static constexpr int MostColumns = 26;
  static constexpr int MostRows = 9;

  // The place label: column letter and row number from 1 ("A1", "B2").
  std::string LabelOf(int index) const;
  // The card at a zero-based column and one-based row, or none outside the grid.
  std::optional<int> CardAt(int column, int row) const;
  // Shown face up: while looking, when found, or when open in the current attempt.
  bool IsFaceUp(int index) const;
  // The card can be turned now.
  bool CanFlip(int index) const;

  // Turns a card: takes out its surprise, judges a full attempt and pays a found set.
  [[nodiscard]] FlipResult Flip(int index, const VillageHelp& help);
  // Ends a look, or turns a shown miss back and passes the turn.
  void CarryOn();
  // Starts a look at all cards when a peek is left and the players are choosing.
  [[nodiscard]] bool Peek();
  // The clearing bonus (three common kinds and a Lantern), or nothing for an uncleared round;
  // added to Earned.
  ResourceBag Finish(std::mt19937& random);
  // Sets found by the player at this index.
  int SetsWonBy(int player) const;
  // The invariants that a round read from storage must keep.
  bool IsValid() const;

  bool operator==(const MemoryRound&) const = default;

 private:
  bool IsCard(int index) const;
  FlipOutcome Judge(int index);
};

}  // namespace pairfinder

namespace pairfinder {

// Print the round as its saved board and the setup as its remembered choices, where a test shows them.
void PrintTo(const MemoryRound& round, std::ostream* out);
void PrintTo(const MemorySetup& setup, std::ostream* out);

}  // namespace pairfinder
