/*
 * Lists the suits and translates them to and from names and numbers. The suit and name tables both
 * follow the enumeration's values 0 to 3, so a change of order must be made in both.
 */
#include "quadrille/core/Suit.h"

#include <array>

#include "village/EnumNames.h"

namespace quadrille {

namespace {

constexpr std::array<Suit, 4> kSuits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
constexpr std::array<std::string_view, 4> kNames{"Spades", "Hearts", "Diamonds", "Clubs"};

}  // namespace

std::span<const Suit> AllSuits() { return kSuits; }

std::string_view SuitName(Suit suit) { return EnumNames::NameOf(kNames, suit); }

std::optional<Suit> ParseSuit(std::string_view name) { return EnumNames::Parse<Suit>(kNames, name); }

std::optional<Suit> SuitFromNumber(long long number) { return EnumNames::FromNumber<Suit>(kNames, number); }

bool IsDefined(Suit suit) { return SuitFromNumber(static_cast<long long>(suit)).has_value(); }

}  // namespace quadrille
