// Quadrille's round: cards placed on grids of places, lines scored.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <vector>

#include "quadrille/core/Card.h"
#include "quadrille/core/CardGame.h"
#include "quadrille/core/CardMove.h"
#include "quadrille/core/CardRules.h"
#include "quadrille/core/LineScore.h"
#include "village/Resource.h"
#include "village/ResourceBag.h"
#include "village/VillageHelp.h"

namespace quadrille {

// One round of Quadrille, from the first card to the end bonus. Rules only: it never draws or
// talks to the host. Every public field is part of the saved board.
class CardRound {
 public:
  // The rule set played.
  CardGame Game = CardGame::PokerHands;
  // The cards not yet dealt; the first is the current card.
  std::vector<Card> Deck;
  // The grid being filled, place = row × Size + column; none is an empty place.
  std::vector<std::optional<Card>> Grid;
  // The resource each line pays in, by line number.
  std::vector<Resource> Signs;
  // Which grid of the round is being filled, from 0.
  std::int32_t GridNumber = 0;
  // Skips still allowed on the current grid.
  std::int32_t SkipsLeft = 0;
  // Undos still allowed in the whole round.
  std::int32_t UndosLeft = 0;
  // Everything paid so far, the end bonus included once paid.
  ResourceBag Earned;
  // The steps taken on the current grid, oldest first.
  std::vector<CardMove> History;

  // A shuffled deck, empty grid, freshly dealt signs, the rule set's skips and 1 + perks undos.
  static CardRound Start(CardGame game, const VillageHelp& help, std::mt19937& random);

  // The rule set of Game (which must be defined).
  const CardRules& Rules() const;
  // No place of the grid is empty.
  bool IsGridFull() const;
  // The last grid of the round is full.
  bool IsComplete() const;
  // The card to place, none while the grid is full.
  std::optional<Card> Current() const;
  // The places still to fill in the round, this grid included.
  std::int32_t CardsToGo() const;
  // The current card may be passed over.
  bool CanSkip() const;
  // The gains of the step that Undo would take back; none when no undo is possible.
  std::optional<ResourceBag> LastGains() const;

  // Puts the current card on an empty place and pays every line it completed; none when refused.
  [[nodiscard]] std::optional<CardMove> Place(std::int32_t place, const VillageHelp& help);
  // Passes over the current card; false when no skip is left or the grid is full.
  [[nodiscard]] bool Skip();
  // Takes the last step of the current grid back; false when LastGains is none.
  [[nodiscard]] bool Undo();
  // Empties the full grid for the next one; false unless the grid is full and more grids follow.
  [[nodiscard]] bool NextGrid();
  // Pays the end bonus when the round is complete (2 each of three everyday kinds and 1 Lantern),
  // adds it to Earned and returns it; an empty bag for a round ended early.
  ResourceBag Finish(std::mt19937& random);
  // Whether a stored round is consistent enough to be played on.
  bool IsValid() const;

  // The cards on a line's places in line order, empty places left out; empty for an unknown line.
  std::vector<Card> CardsIn(std::int32_t line) const;
  // The numbers of the lines through a place, ascending.
  std::vector<std::int32_t> LinesThrough(std::int32_t place) const;
  // The line's score once all Size places of it hold cards, else none.
  std::optional<LineScore> ScoreOf(std::int32_t line) const;

  bool operator==(const CardRound&) const = default;

 private:
  static std::vector<Resource> DealSigns(std::size_t count, std::mt19937& random);
  CardMove Remember(std::optional<std::int32_t> place, ResourceBag gains);
  ResourceBag GainsAt(std::int32_t place, const VillageHelp& help) const;
  bool CountsInRange() const;
  bool HistoryIsSound() const;
  bool CardsAreDistinct() const;
};

}  // namespace quadrille

namespace quadrille {

// Prints the round as its saved board, where a test shows it.
void PrintTo(const CardRound& round, std::ostream* out);

}  // namespace quadrille
