/*
 * Derives a village's perks from the buildings on its plots and applies them to single match
 * payments. Of takes a snapshot, so a building put up later shows only in a new one.
 */
#include "village/VillageHelp.h"

#include <utility>

#include "village/VillageState.h"

namespace {

// Each of these buildings, standing at least once, doubles one kind's pay.
constexpr std::pair<BuildingKind, Resource> kDoubling[]{
    {BuildingKind::KoiPond, Resource::Water},
    {BuildingKind::Orchard, Resource::Seed},
    {BuildingKind::LanternPath, Resource::Lantern},
    {BuildingKind::CherryGrove, Resource::Blossom},
};

}  // namespace

VillageHelp VillageHelp::Of(const VillageState& state) {
  VillageHelp help;
  help.ExtraHints = state.Count(BuildingKind::TeaHouse);
  help.ExtraShuffles = state.Count(BuildingKind::RedBridge);
  for (const auto& [building, kind] : kDoubling) {
    if (state.Has(building)) help.Doubled.insert(kind);
  }
  help.WindGivesSun = state.Has(BuildingKind::Windmill);
  help.StreakBonus = state.Has(BuildingKind::Pagoda) ? 2 : 1;
  return help;
}

ResourceBag VillageHelp::ForMatch(Resource kind, int amount, bool streak) const {
  // Doubling comes before the streak bonus, which is therefore not doubled: 3 Water with a koi
  // pond, a streak and a pagoda pays 3 * 2 + 2 = 8.
  int n = Doubled.contains(kind) ? amount * 2 : amount;
  if (streak) n += StreakBonus;
  ResourceBag pay;
  pay.Add(kind, n);
  if (kind == Resource::Wind && WindGivesSun) pay.Add(Resource::Sun, 1);
  return pay;
}
