/*
 * Takes a building off its plot and holds it in offered_ for one attempt at putting it back; a
 * refused Remove leaves the earlier offer standing.
 */
#include "village/RemovalUndo.h"

#include <cstddef>

namespace {

std::optional<BuildingKind>* PlotOf(VillageState& village, int plot) {
  if (plot < 0 || plot >= static_cast<int>(village.Plots.size())) return nullptr;
  return &village.Plots[static_cast<std::size_t>(plot)];
}

}  // namespace

bool RemovalUndo::Remove(VillageState& village, int plot) {
  std::optional<BuildingKind>* spot = PlotOf(village, plot);
  if (!spot || !spot->has_value()) return false;
  offered_ = Removal{plot, **spot};
  spot->reset();
  return true;
}

bool RemovalUndo::PutBack(VillageState& village) {
  if (!offered_) return false;
  std::optional<BuildingKind>* spot = PlotOf(village, offered_->Plot);
  const bool free = spot && !spot->has_value();
  if (free) *spot = offered_->Kind;
  // Cleared even when the plot was taken, so a failed attempt also ends the offer.
  offered_.reset();
  return free;
}
