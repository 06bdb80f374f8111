/*
 * Looks up a season's name in a table kept in the order of the enumerators' numbers.
 */
#include "village/SeasonOfYear.h"

#include <array>

#include "village/EnumNames.h"

namespace {

constexpr std::array<std::string_view, 4> kNames{"Spring", "Summer", "Fall", "Winter"};

}  // namespace

std::string_view SeasonName(SeasonOfYear season) { return EnumNames::NameOf(kNames, season); }
