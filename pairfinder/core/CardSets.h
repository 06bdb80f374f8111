// Pairfinder's catalogue of card sets.
#pragma once

#include <string_view>
#include <vector>

#include "pairfinder/core/CardFront.h"
#include "pairfinder/core/CardSet.h"

namespace pairfinder::CardSets {

// The 42 card sets: sixteen picture sets, then the letter sets from A to Z. Built once.
const std::vector<CardSet>& All();

// Items 0, 1 and 2 of the example set of a category: "At the pond" for "Nature", "Fruit" for
// "Food", and "Letter B" for any other category.
std::vector<CardFront> ExampleOf(std::string_view category);

}  // namespace pairfinder::CardSets
