/*
 * Sets up rounds for tests. RoundWith fills the fields directly, without a shuffle or any moves,
 * while FillGrid plays through Place and so changes the round as real moves do.
 */
#include "RoundFixture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "CardText.h"

namespace quadrille::testing {

CardRound RoundWith(CardGame game, const std::map<int, std::string_view>& grid, std::string_view current,
                    const std::map<int, Resource>& signs) {
  CardRound round;
  // Has to be set first: Rules() depends on it, and the grid and sign sizes below come from those
  // rules.
  round.Game = game;
  round.Grid.assign(static_cast<std::size_t>(round.Rules().Places()), std::nullopt);
  for (const auto& [place, card] : grid) round.Grid[static_cast<std::size_t>(place)] = CardOf(card);
  round.Deck.push_back(CardOf(current));
  for (const Card& card : Card::All()) {
    const bool onGrid = std::find(round.Grid.begin(), round.Grid.end(), card) != round.Grid.end();
    // Skips cards already on the grid or in front, so each card of the deck occurs once in the
    // round.
    if (!onGrid && card != round.Deck.front()) round.Deck.push_back(card);
  }
  round.Signs.assign(round.Rules().Lines().size(), Resource::Bamboo);
  for (const auto& [line, kind] : signs) round.Signs[static_cast<std::size_t>(line)] = kind;
  round.SkipsLeft = round.Rules().Skips();
  round.UndosLeft = 1;
  return round;
}

void FillGrid(CardRound& round, const VillageHelp& help) {
  // One card per place at most, so a Place that refuses cannot keep the loop going.
  for (std::size_t step = 0; step < round.Grid.size() && !round.IsGridFull(); ++step) {
    const auto empty = std::find(round.Grid.begin(), round.Grid.end(), std::nullopt);
    // On failure this returns from FillGrid only; the caller goes on with a partly filled grid.
    ASSERT_TRUE(round.Place(static_cast<std::int32_t>(empty - round.Grid.begin()), help));
  }
}

ResourceBag Bag(const ResourceAmounts& amounts) { return ResourceBag::Of(amounts); }

}  // namespace quadrille::testing
