#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "village/BuildingKind.h"
#include "village/GameMessage.h"
#include "village/ResourceBag.h"
#include "village/SeasonOfYear.h"
#include "village/VillageRank.h"

// The player's lasting progress: the plots, the store, the seasons played and
// the rank reached. Changed by game messages, TryBuild and TryRankUp; a
// RemovalUndo may also empty a plot (no refund, rank unchanged) and put its
// building back (nothing paid).
class VillageState {
 public:
  // The number of plots of every village.
  static constexpr int PlotCount = 18;

  // The building on each plot, or none; plot i is row i / 6, column i % 6.
  std::vector<std::optional<BuildingKind>> Plots = std::vector<std::optional<BuildingKind>>(PlotCount);
  // The village's store.
  ResourceBag Resources;
  // Finished rounds of any game over the whole save.
  int SeasonsPlayed = 0;
  // Index into Ranks::All() of the rank reached; never falls during play.
  int Rank = 0;

  // SeasonsPlayed mod 4.
  SeasonOfYear Season() const;
  // SeasonsPlayed / 4 + 1: the first year is 1.
  int Year() const;
  // The summed beauty of the buildings standing.
  int Beauty() const;
  // True when at least one plot is empty.
  bool HasEmptyPlot() const;
  // Ranks::All()[Rank].
  const VillageRank& CurrentRank() const;
  // The rank after the current one, or none at the top.
  std::optional<VillageRank> NextRank() const;
  // How far beauty has come from the current rank's threshold to the next's,
  // in [0, 1]; 1 at the top rank.
  float RankProgress() const;

  // The number of plots holding kind.
  int Count(BuildingKind kind) const;
  // True when at least one plot holds kind.
  bool Has(BuildingKind kind) const;
  // True when the store covers the cost of kind.
  bool CanAfford(BuildingKind kind) const;
  // Places kind on an empty plot (0..17) when the rank allows and the store
  // covers the cost, paying it; false with nothing changed otherwise.
  [[nodiscard]] bool TryBuild(BuildingKind kind, int plot);
  // Raises the rank while beauty reaches the next threshold; the ranks
  // gained, lowest first (empty when none).
  std::vector<VillageRank> TryRankUp();

  // True when every count in amount is above 0 (also for an empty bag).
  static bool IsPayable(const ResourceBag& amount);
  // Whether Apply would take message.
  bool Accepts(const GameMessage& message) const;
  // Applies message when accepted. Returns the refusal flag: true when it
  // was refused and nothing changed, false when it was applied.
  [[nodiscard]] bool Apply(const GameMessage& message);

  bool operator==(const VillageState&) const = default;
};

// Prints the plots, the store, the seasons and the rank, where a test shows a village.
void PrintTo(const VillageState& village, std::ostream* out);
