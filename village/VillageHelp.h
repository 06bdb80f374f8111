#pragma once

#include <set>

#include "village/Resource.h"
#include "village/ResourceBag.h"

class VillageState;

// The perks that a village's buildings grant to the games, computed afresh
// from the plots whenever a game asks. The defaults are an empty village's.
struct VillageHelp {
  // The number of tea houses standing.
  int ExtraHints = 0;
  // The number of red bridges standing.
  int ExtraShuffles = 0;
  // Kinds whose match payments are doubled.
  std::set<Resource> Doubled;
  // True when a windmill stands: every paying Wind also gives 1 Sun.
  bool WindGivesSun = false;
  // Added to a streak payment: 2 when a pagoda stands, else 1.
  int StreakBonus = 1;

  // The perks of that village's buildings as they stand now.
  static VillageHelp Of(const VillageState& state);

  // What one paying event yields: amount of kind, doubled when the kind is
  // in Doubled, plus StreakBonus when streak, plus 1 Sun for Wind with a windmill.
  ResourceBag ForMatch(Resource kind, int amount, bool streak) const;

  bool operator==(const VillageHelp&) const = default;
};
