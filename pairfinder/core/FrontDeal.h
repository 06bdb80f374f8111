// Pairfinder's deal: the card fronts and surprises of a new round.
#pragma once

#include <map>
#include <random>
#include <vector>

#include "pairfinder/core/CardFront.h"
#include "pairfinder/core/MemorySetup.h"
#include "pairfinder/core/Surprise.h"

namespace pairfinder {

// The fronts of a new round in deal order, SetSize cards per set and SetCount sets, from the
// setup's category with at most one Lantern set. The setup's set size must be 2 to 5.
std::vector<CardFront> DealFronts(const MemorySetup& setup, std::mt19937& random);

// One gift and one peek under two different places of a table of cardCount cards.
std::map<int, Surprise> HideSurprises(int cardCount, std::mt19937& random);

}  // namespace pairfinder
