#pragma once

#include <map>
#include <string_view>

#include "quadrille/core/CardRound.h"

namespace quadrille::testing {

// A round of the given rule set with these cards on the grid (place → card text, see CardText.h),
// `current` as the current card and every other card of the deck behind it in canonical order.
// Every sign is Bamboo unless `signs` names another kind for a line. One undo, the rule set's skips.
CardRound RoundWith(CardGame game, const std::map<int, std::string_view>& grid, std::string_view current,
                    const std::map<int, Resource>& signs = {});

// Puts the current card on the first empty place until the grid is full.
void FillGrid(CardRound& round, const VillageHelp& help = {});

// A bag from (kind, count) pairs.
ResourceBag Bag(const ResourceAmounts& amounts);

}  // namespace quadrille::testing
