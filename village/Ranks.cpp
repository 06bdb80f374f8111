/*
 * Holds the rank table in a local static, built on the first call, and searches it for the rank
 * that unlocks a building.
 */
#include "village/Ranks.h"

namespace Ranks {

const std::vector<VillageRank>& All() {
  static const std::vector<VillageRank> all{
      {"Hamlet", 0, std::nullopt},
      {"Village", 30, BuildingKind::LanternPath},
      {"Town", 80, BuildingKind::CherryGrove},
  };
  return all;
}

// LanternPath gives 1 and CherryGrove 2.
int RequiredFor(BuildingKind kind) {
  const auto& ranks = All();
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (ranks[i].Unlocks == kind) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace Ranks
