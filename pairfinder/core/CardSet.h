// Pairfinder's card set: cards that belong together.
#pragma once

#include <string>
#include <vector>

#include "village/Resource.h"

namespace pairfinder {

// One group of cards that belong together, with the category it is in and what finding it pays.
struct CardSet {
  std::string Name;                // shown to the players ("At the pond", "Letter B")
  std::string Pack;                // the category: "Nature", "Food" or "Letters"
  ::Resource Resource{};           // what finding this set pays
  std::vector<std::string> Cards;  // card names; item numbers index this list

  // True exactly when the set is in the "Letters" category.
  bool IsLetter() const { return Pack == "Letters"; }

  bool operator==(const CardSet&) const = default;
};

}  // namespace pairfinder
