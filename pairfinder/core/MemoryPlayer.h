// Pairfinder's player: a name and a badge.
#pragma once

#include <string>

#include "pairfinder/core/PlayerLook.h"

namespace pairfinder {

// A named player with the badge shape that marks the sets it found.
struct MemoryPlayer {
  std::string Name;                      // shown on the player's card
  PlayerLook Look = PlayerLook::Circle;  // the badge shape

  bool operator==(const MemoryPlayer&) const = default;
};

}  // namespace pairfinder
