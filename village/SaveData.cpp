/*
 * Fits loaded data to the village: plot count fixed, rank clamped.
 */
#include "village/SaveData.h"

#include <algorithm>

#include "village/Ranks.h"

void SaveData::Repair() {
  Village.Plots.resize(VillageState::PlotCount);
  Village.Rank = std::clamp(Village.Rank, 0, static_cast<int>(Ranks::All().size()) - 1);
}
