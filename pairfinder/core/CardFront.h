// Pairfinder's card front: one picture or word a card can show.
#pragma once

#include <string>

#include "pairfinder/core/CardSet.h"

namespace pairfinder {

// One picture or word that a card can show: an item of a card set.
struct CardFront {
  CardSet Set;   // the set the front belongs to
  int Item = 0;  // an index into Set.Cards

  // The card name, Set.Cards[Item].
  const std::string& Name() const { return Set.Cards.at(static_cast<std::size_t>(Item)); }

  bool operator==(const CardFront&) const = default;
};

}  // namespace pairfinder
