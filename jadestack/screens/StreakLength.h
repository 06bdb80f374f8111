// How many pairs of one kind were taken in a row up to the last match: the
// note the pair-taken sound climbs to.
#pragma once

#include <vector>

#include "jadestack/core/MatchRecord.h"

namespace jadestack {

// 1 for a match that starts no streak, 2 for the first streak match, and so on;
// 0 for no matches.
inline int StreakLength(const std::vector<MatchRecord>& history) {
  int length = 0;
  for (auto record = history.rbegin(); record != history.rend(); ++record) {
    ++length;
    if (!record->IsStreak()) break;
  }
  return length;
}

}  // namespace jadestack
