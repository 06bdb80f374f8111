// The village's store as it should be, kept from outside the program: what the
// games were paid by the village's applied messages, minus the cost of every
// building that appeared on a plot (but the one just removed, put back). Kept in wide integers of its own, so that
// a fault in the village's own arithmetic cannot hide behind the same fault here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "village/BuildingKind.h"
#include "village/GameMessage.h"
#include "village/VillageState.h"

class StoreLedger {
 public:
  // Starts from the village as loaded.
  explicit StoreLedger(const VillageState& village);

  // Books a message the village reported applied.
  void Applied(const GameMessage& message);
  // What the village was placing before and after the frame being checked.
  struct Placing {
    std::optional<BuildingKind> Before, After;
  };
  // Books the buildings that appeared on the plots since the last call (each
  // one's cost is spent, but for the building last removed coming back to its
  // plot with nothing built or removed since, when no placing of its kind ended
  // in the frame), then tells what is wrong with the village: a count at or
  // below zero, a store that differs from the ledger, a rank that fell or
  // seasons that moved without a finished round. None when all holds.
  std::optional<std::string> Check(const VillageState& village, Placing placing = {});

  // Totals for the run's summary.
  long long Built = 0;    // buildings that appeared
  long long Removed = 0;  // buildings that went
  long long PutBack = 0;  // buildings removed and put back on their plot, for nothing

 private:
  std::map<Resource, long long> Expected;
  std::vector<std::optional<BuildingKind>> LastPlots;
  std::optional<std::pair<std::size_t, BuildingKind>> PutBackable;  // the plot and kind last removed

  void BookPlots(const std::vector<std::optional<BuildingKind>>& plots, Placing placing);
  std::optional<std::string> Fault(const VillageState& village) const;
  long long Seasons = 0;
  int Rank = 0;
};

// "3 Bamboo, -1 Stone" for counts, for failure messages.
std::string DescribeCounts(const std::map<Resource, long long>& counts);
