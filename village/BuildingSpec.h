#pragma once

#include <string>

#include "village/BuildingKind.h"
#include "village/ResourceBag.h"

// One entry of the building catalogue.
struct BuildingSpec {
  // The kind this entry describes.
  BuildingKind Kind = BuildingKind::Fence;
  // The name shown to the player.
  std::string Name;
  // Beauty the building adds while it stands.
  int Beauty = 0;
  // One-line description of the perk, shown on the building card.
  std::string Perk;
  // What placing one costs, in the order shown on the card.
  ResourceAmounts Cost;
  // True for a landmark, false for an amenity.
  bool IsLandmark = false;

  bool operator==(const BuildingSpec&) const = default;
};
