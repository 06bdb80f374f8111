#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// What one flip did: nothing, opened a card of an unfinished attempt, found a set, or missed.
enum class FlipOutcome { NotFlipped = 0, Opened = 1, Found = 2, Missed = 3 };

template <>
struct MemberNames<FlipOutcome> {
    static constexpr std::array<std::string_view, 4> Names{"NotFlipped", "Opened", "Found", "Missed"};
};

}  // namespace pairfinder
