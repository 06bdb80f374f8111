// Jadestack's tile layout: the positions of the stack's tiles and who covers whom.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jadestack/core/TileSlot.h"

namespace jadestack {

// One stack of tiles; a tile is known everywhere by its index in Slots. The layouts the
// program knows are read once, at first use, from the layout files compiled into it, and
// never change, so a layout is passed around by reference or pointer.
struct TileLayout {
  // The name a player sees and the saved board names, such as "Classic".
  std::string Name;
  // Every tile position, in the order of the layout's file.
  std::vector<TileSlot> Slots;
  // Per slot, the ascending indices of the tiles lying on top of it.
  std::vector<std::vector<int>> Above;
  // Per slot, the ascending indices of the tiles touching it on its left.
  std::vector<std::vector<int>> LeftOf;
  // Per slot, the ascending indices of the tiles touching it on its right.
  std::vector<std::vector<int>> RightOf;
  // Per slot, the tiles whose freedom it can change: those it lies on or stands beside.
  std::vector<std::vector<int>> Dependents;
  // Every slot by row, then column, layers mixed (a lower slot first where two share both).
  std::vector<int> ReadingOrder;
  // Every slot by layer, then row, then column: the order in which the tiles are painted.
  std::vector<int> PaintOrder;

  // The number of slots.
  int SlotCount() const { return static_cast<int>(Slots.size()); }

  // The layout of the slots with every table worked out.
  static TileLayout Of(std::string name, std::vector<TileSlot> slots);

  // Every layout compiled into the program, the Classic first.
  static const std::vector<TileLayout>& All();
  // The first layout, for boards that name none.
  static const TileLayout& Classic();
  // The layout of that name, or none.
  static const TileLayout* Named(std::string_view name);
};

}  // namespace jadestack
