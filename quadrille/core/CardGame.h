#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quadrille {

// Which rule set a round plays; the numbers are the stored values and index CardRules::All().
enum class CardGame : std::int32_t { PokerHands = 0, Make21 = 1 };

// The member name ("PokerHands", "Make21") as the saved board writes it; empty for an undefined value.
std::string_view CardGameName(CardGame game);

// The rule set of a member name, or none when the name is not a member.
std::optional<CardGame> ParseCardGame(std::string_view name);

// The member with this number, or none when the number is no member.
std::optional<CardGame> CardGameFromNumber(long long number);

// Whether the value is one of the members (a number read from a file may not be).
bool IsDefined(CardGame game);

}  // namespace quadrille
