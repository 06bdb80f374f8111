#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Name and number lookup shared by the enumerations whose members are named in
// files and on screen; each table lists the member names in value order.
namespace EnumNames {

// The member name of value, or the empty text when value is no member.
template <typename E, std::size_t N>
constexpr std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<long long>(value);
    return index >= 0 && index < static_cast<long long>(N) ? names[static_cast<std::size_t>(index)]
                                                           : std::string_view{};
}

// The member with exactly this name (letter case counts), or none.
template <typename E, std::size_t N>
constexpr std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The member with this number, or none when the number is no member.
template <typename E, std::size_t N>
constexpr std::optional<E> FromNumber(const std::array<std::string_view, N>&, long long number) {
    if (number < 0 || number >= static_cast<long long>(N)) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace EnumNames
