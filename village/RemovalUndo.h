#pragma once

#include <optional>

#include "village/BuildingKind.h"
#include "village/VillageState.h"

// The one building a player can put back: the last one removed, until the village changes in
// another way (a building placed, another removed, a game opened). Removing refunds nothing and
// putting back takes nothing, so the two together leave the village as it was.
class RemovalUndo {
 public:
  // What was removed, and from where.
  struct Removal {
    int Plot = 0;
    BuildingKind Kind{};
    bool operator==(const Removal&) const = default;
  };

  // Empties the plot (no refund, the rank unchanged) and offers to put its building back, in place
  // of an earlier removal; false with nothing changed for an empty plot or one outside the village.
  bool Remove(VillageState& village, int plot);
  // The removal that can be put back, if any.
  const std::optional<Removal>& Offered() const { return offered_; }
  // Puts the offered building back on its plot, taking nothing; false when nothing is offered or
  // the plot is no longer empty. Nothing is offered afterwards.
  bool PutBack(VillageState& village);
  // Forgets the removal: the village has changed otherwise.
  void Drop() { offered_.reset(); }

 private:
  std::optional<Removal> offered_;
};
