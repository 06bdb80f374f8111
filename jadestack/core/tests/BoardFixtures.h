#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/TileLayout.h"

namespace jadestack::testing {

// The index of the slot at (x, y, z); fails the test run when there is none.
inline int SlotAt(int x, int y, int z) {
  const auto& slots = TileLayout::Classic().Slots;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (slots[i] == TileSlot{x, y, z}) return i;
  }
  throw std::out_of_range("no slot at that position");
}

// A board on which only the given tiles are present, with the given kinds.
inline MahjongBoard BoardWith(const std::map<int, Resource>& present) {
  MahjongBoard board;
  board.Kinds.assign(TileLayout::Classic().SlotCount(), Resource::Bamboo);
  board.Removed.assign(TileLayout::Classic().SlotCount(), true);
  for (const auto& [slot, kind] : present) {
    board.Kinds[slot] = kind;
    board.Removed[slot] = false;
  }
  return board;
}

// An independent check that a board can be cleared: random playouts of matchable pairs until
// one clears the board. A returned order is a proof (CanMatch held at every step); none only
// means that no playout within the budget found one.
class Solver {
 public:
  std::optional<std::vector<TilePair>> Clear(const MahjongBoard& board) {
    for (int playout = 0; playout < Playouts; ++playout) {
      if (auto order = Playout(board)) return order;
    }
    return std::nullopt;
  }

 private:
  static constexpr int Playouts = 10000;
  std::mt19937 random_{20240601};

  std::optional<std::vector<TilePair>> Playout(MahjongBoard board) {
    std::vector<TilePair> order;
    // Every match takes a pair away, so a clearing has one step per pair; a board still
    // holding tiles after that many steps was not being cleared.
    for (int step = 0; step < TileLayout::Classic().SlotCount() / 2 && !board.IsCleared(); ++step) {
      std::vector<TilePair> moves;
      for (int a = 0; a < TileLayout::Classic().SlotCount(); ++a) {
        for (int b = a + 1; b < TileLayout::Classic().SlotCount(); ++b) {
          if (board.CanMatch(a, b)) moves.push_back({a, b});
        }
      }
      if (moves.empty()) return std::nullopt;
      const TilePair pick = moves[random_() % moves.size()];
      board.Removed[pick.First] = board.Removed[pick.Second] = true;
      order.push_back(pick);
    }
    if (!board.IsCleared()) return std::nullopt;
    return order;
  }
};

// How many present tiles show each kind.
inline std::map<Resource, int> PresentCounts(const MahjongBoard& board) {
  std::map<Resource, int> counts;
  for (int i = 0; i < static_cast<int>(board.Kinds.size()); ++i) {
    if (!board.Removed[i]) ++counts[board.Kinds[i]];
  }
  return counts;
}

}  // namespace jadestack::testing
