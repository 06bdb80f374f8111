#pragma once

#include <optional>
#include <string_view>

// The kinds of building; the value indexes the catalogue Buildings::All().
enum class BuildingKind {
    Fence = 0,
    FlowerBed = 1,
    KoiPond = 2,
    RedBridge = 3,
    TeaHouse = 4,
    Orchard = 5,
    Windmill = 6,
    Pagoda = 7,
    LanternPath = 8,
    CherryGrove = 9,
};

// The member name ("KoiPond"), or the empty text for a value that is no member.
std::string_view BuildingKindName(BuildingKind kind);
// The kind with exactly this member name, or none.
std::optional<BuildingKind> ParseBuildingKind(std::string_view name);
// The kind with this value (0 to 9), or none.
std::optional<BuildingKind> BuildingKindFromNumber(long long number);
