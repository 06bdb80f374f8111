#pragma once

#include <vector>

#include "village/BuildingKind.h"
#include "village/VillageRank.h"

// The constant rank table, built once; a village stores its rank as an index.
namespace Ranks {
// The three ranks, lowest first.
const std::vector<VillageRank>& All();
// The index of the first rank that unlocks kind, or 0 when it is available from the start.
int RequiredFor(BuildingKind kind);
}  // namespace Ranks
