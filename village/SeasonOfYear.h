#pragma once

#include <string_view>

#include "village/MemberNames.h"

// The four seasons; one passes with every finished round.
enum class SeasonOfYear { Spring = 0, Summer = 1, Fall = 2, Winter = 3 };

// The member name ("Spring"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(SeasonOfYear season) {
  switch (season) {
    case SeasonOfYear::Spring: return "Spring";
    case SeasonOfYear::Summer: return "Summer";
    case SeasonOfYear::Fall: return "Fall";
    case SeasonOfYear::Winter: return "Winter";
  }
  return {};
}
