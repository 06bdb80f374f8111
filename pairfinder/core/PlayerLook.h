#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// The shape on a player's badge; no two players of a setup need share one.
enum class PlayerLook { Circle = 0, Triangle = 1, Square = 2, Diamond = 3, Star = 4, Cross = 5 };

template <>
struct MemberNames<PlayerLook> {
    static constexpr std::array<std::string_view, 6> Names{"Circle", "Triangle", "Square",
                                                           "Diamond", "Star",     "Cross"};
};

}  // namespace pairfinder
