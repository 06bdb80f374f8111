#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// How the players play: one player, players taking turns by name, or a room calling out cards.
enum class PlayMode { Alone = 0, TakingTurns = 1, CallItOut = 2 };

template <>
struct MemberNames<PlayMode> {
    static constexpr std::array<std::string_view, 3> Names{"Alone", "TakingTurns", "CallItOut"};
};

}  // namespace pairfinder
