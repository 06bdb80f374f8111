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

// The longest run of one kind among the standing matches: 0 for none, 1 when no match
// continued another.
inline int LongestStreak(const std::vector<MatchRecord>& history) {
  int longest = 0, run = 0;
  for (const MatchRecord& record : history) {
    run = record.IsStreak() ? run + 1 : 1;
    if (run > longest) longest = run;
  }
  return longest;
}

}  // namespace jadestack
