/*
 * Translates a rule set to and from its name and number through one table.
 */
#include "quadrille/core/CardGame.h"

#include <array>

#include "village/EnumNames.h"

namespace quadrille {

namespace {

// Listed in the order of the enumerators' numbers.
constexpr std::array<std::string_view, 2> kNames{"PokerHands", "Make21"};

}  // namespace

std::string_view CardGameName(CardGame game) { return EnumNames::NameOf(kNames, game); }

std::optional<CardGame> ParseCardGame(std::string_view name) {
    return EnumNames::Parse<CardGame>(kNames, name);
}

std::optional<CardGame> CardGameFromNumber(long long number) {
    return EnumNames::FromNumber<CardGame>(kNames, number);
}

// Uses the number lookup, so both agree on which values exist.
bool IsDefined(CardGame game) { return CardGameFromNumber(static_cast<long long>(game)).has_value(); }

}  // namespace quadrille
