#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quadrille {

// The four suits of the deck; the numbers are the stored values.
enum class Suit : std::int32_t { Spades = 0, Hearts = 1, Diamonds = 2, Clubs = 3 };

// The four suits in value order.
std::span<const Suit> AllSuits();

// The member name ("Spades"), used in picture paths and the saved board; empty for an undefined value.
std::string_view SuitName(Suit suit);

// The suit of a member name, or none when the name is not a suit.
std::optional<Suit> ParseSuit(std::string_view name);

// The member with this number, or none when the number is no member.
std::optional<Suit> SuitFromNumber(long long number);

// Whether the value is one of the four members (a number read from a file may not be).
bool IsDefined(Suit suit);

}  // namespace quadrille
