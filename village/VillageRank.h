#pragma once

#include <optional>
#include <string>

#include "village/BuildingKind.h"

// One rank of the village, reached at a beauty threshold.
struct VillageRank {
  // The rank's name, shown to the player.
  std::string Name;
  // The village beauty at which this rank is reached.
  int Beauty = 0;
  // The building kind that becomes available at this rank, if any.
  std::optional<BuildingKind> Unlocks;

  bool operator==(const VillageRank&) const = default;
};
