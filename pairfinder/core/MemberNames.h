#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "village/EnumNames.h"

namespace pairfinder {

// The member names of an enumeration numbered 0, 1, 2, ... in declared order; each enumeration
// of this game specialises it with a static array `Names`, so that the templates below serve all.
template <typename E>
struct MemberNames;

// Whether the value is one of the declared members (a number read from a file may not be).
template <typename E>
constexpr bool IsDefined(E value) {
    return ::EnumNames::FromNumber<E>(MemberNames<E>::Names, static_cast<long long>(value)).has_value();
}

// The member name ("TakingTurns"), or the empty text for a value that is not a member.
template <typename E>
constexpr std::string_view NameOf(E value) {
    return ::EnumNames::NameOf(MemberNames<E>::Names, value);
}

// The member with exactly this name (letter case counts), or none.
template <typename E>
constexpr std::optional<E> ParseName(std::string_view name) {
    return ::EnumNames::Parse<E>(MemberNames<E>::Names, name);
}

// Every member in declared order.
template <typename E>
constexpr auto AllOf() {
    std::array<E, MemberNames<E>::Names.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<E>(i);
    return members;
}

}  // namespace pairfinder
