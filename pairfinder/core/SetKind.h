#pragma once

#include <array>
#include <string_view>

#include "pairfinder/core/MemberNames.h"

namespace pairfinder {

// What makes a set: the cards of one catalogue set, or several copies of one front.
enum class SetKind { BelongTogether = 0, SamePicture = 1 };

template <>
struct MemberNames<SetKind> {
    static constexpr std::array<std::string_view, 2> Names{"BelongTogether", "SamePicture"};
};

}  // namespace pairfinder
