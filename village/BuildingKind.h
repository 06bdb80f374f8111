#pragma once

#include <string_view>

#include "village/MemberNames.h"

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
constexpr std::string_view MemberName(BuildingKind kind) {
  switch (kind) {
    case BuildingKind::Fence: return "Fence";
    case BuildingKind::FlowerBed: return "FlowerBed";
    case BuildingKind::KoiPond: return "KoiPond";
    case BuildingKind::RedBridge: return "RedBridge";
    case BuildingKind::TeaHouse: return "TeaHouse";
    case BuildingKind::Orchard: return "Orchard";
    case BuildingKind::Windmill: return "Windmill";
    case BuildingKind::Pagoda: return "Pagoda";
    case BuildingKind::LanternPath: return "LanternPath";
    case BuildingKind::CherryGrove: return "CherryGrove";
  }
  return {};
}
