#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// What can hide under a card: one more peek, or a gift of the card's resource.
enum class Surprise { Peek = 0, Gift = 1 };

template <>
struct MemberNames<Surprise> {
    static constexpr std::array<std::string_view, 2> Names{"Peek", "Gift"};
};

}  // namespace pairfinder
