#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "village/BuildingKind.h"
#include "village/BuildingSpec.h"

// The constant building catalogue, built once.
namespace Buildings {
// The ten specs in kind order: entry i describes kind i.
const std::vector<BuildingSpec>& All();
// The catalogue entry of kind.
const BuildingSpec& Get(BuildingKind kind);
// A cost with one entry per pair, in list order; throws std::invalid_argument
// when a kind is listed twice.
ResourceAmounts Cost(std::initializer_list<std::pair<Resource, int>> pairs);
}  // namespace Buildings
