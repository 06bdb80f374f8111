// Jadestack's match record: one pair taken in a round, kept for undo.
#pragma once

#include <optional>

#include "village/Resource.h"
#include "village/ResourceBag.h"

namespace jadestack {

// One matched pair of a round, kept so that it can be undone.
struct MatchRecord {
  // The first tile clicked of the pair.
  int A = 0;
  // The second tile.
  int B = 0;
  // The symbol of both tiles.
  Resource Kind = Resource::Bamboo;
  // What this match paid.
  ResourceBag Gains;
  // The round's last kind just before this match; none for the round's first match.
  std::optional<Resource> PreviousKind;

  // True when this match continued a run of the same kind.
  bool IsStreak() const { return PreviousKind == Kind; }

  bool operator==(const MatchRecord&) const = default;
};

}  // namespace jadestack
