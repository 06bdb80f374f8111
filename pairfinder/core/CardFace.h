#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// How a card's front is shown: as a picture, as its words, or with the letter categories.
enum class CardFace { Pictures = 0, Words = 1, Letters = 2 };

template <>
struct MemberNames<CardFace> {
    static constexpr std::array<std::string_view, 3> Names{"Pictures", "Words", "Letters"};
};

}  // namespace pairfinder
