// Jadestack's tile layout: the positions of the stack's tiles and who covers whom.
#pragma once

#include <vector>

#include "jadestack/core/TileSlot.h"

namespace jadestack {

// The fixed three-layer stack of 64 tiles; a tile is known everywhere by its index in Slots().
// The tables are built once, at first use, and never change.
struct TileLayout {
  // Every tile position, layer by layer, each layer row by row.
  static const std::vector<TileSlot>& Slots();
  // Per slot, the ascending indices of the tiles lying on top of it.
  static const std::vector<std::vector<int>>& Above();
  // Per slot, the ascending indices of the tiles touching it on its left.
  static const std::vector<std::vector<int>>& LeftOf();
  // Per slot, the ascending indices of the tiles touching it on its right.
  static const std::vector<std::vector<int>>& RightOf();
  // The number of slots (64).
  static int SlotCount();
};

}  // namespace jadestack
