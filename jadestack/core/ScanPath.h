// Jadestack's scan path: the order the one-button ring takes over the tiles.
#pragma once

#include <optional>
#include <vector>

#include "jadestack/core/MahjongBoard.h"

namespace jadestack {

// The way the one-button ring goes over the board: in the layout's reading
// order, and where it goes once a tile is selected.
namespace ScanPath {

// Where the ring goes after the tile was selected: the next free tile in reading
// order that matches it, wrapping round; none when it has no free partner.
std::optional<int> NextPartner(const MahjongBoard& board, int tile);

// Where the ring goes after a pair is taken: the first free tile after the slot
// in reading order, wrapping round; none when no tile is free.
std::optional<int> NextFree(const MahjongBoard& board, int slot);

// Where the ring goes after a pair is taken or the tiles are shuffled: the
// first free tile after the slot in reading order that has a free partner,
// wrapping round; none when no free tile has one (the board is stuck).
std::optional<int> NextWithPartner(const MahjongBoard& board, int slot);

}  // namespace ScanPath

}  // namespace jadestack
