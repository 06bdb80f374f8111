/*
 * Turns building kinds into names and back, and raw numbers into kinds, through one table shared
 * by all three.
 */
#include "village/BuildingKind.h"

#include <array>

#include "village/EnumNames.h"

namespace {

// A name's position is its enum value, KoiPond at 2 for example, so the order must follow
// BuildingKind.
constexpr std::array<std::string_view, 10> kNames{"Fence",   "FlowerBed", "KoiPond", "RedBridge",   "TeaHouse",
                                                   "Orchard", "Windmill",  "Pagoda",  "LanternPath", "CherryGrove"};

}  // namespace

std::string_view BuildingKindName(BuildingKind kind) { return EnumNames::NameOf(kNames, kind); }

std::optional<BuildingKind> ParseBuildingKind(std::string_view name) {
    return EnumNames::Parse<BuildingKind>(kNames, name);
}

std::optional<BuildingKind> BuildingKindFromNumber(long long number) {
    return EnumNames::FromNumber<BuildingKind>(kNames, number);
}
