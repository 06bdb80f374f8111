#pragma once

#include <string_view>

// The four seasons; one passes with every finished round.
enum class SeasonOfYear { Spring = 0, Summer = 1, Fall = 2, Winter = 3 };

// The member name ("Spring"), or the empty text for a value that is no member.
std::string_view SeasonName(SeasonOfYear season);
