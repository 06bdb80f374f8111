/*
 * Three searches walk the layout's reading order from a given slot and return the first tile that
 * passes their test, or nothing after one turn. Each looks up the slot's place and steps on from
 * it modulo the length, so the end runs on into the start. NextWithPartner calls NextPartner on
 * each present, free tile it reaches.
 */
#include "jadestack/core/ScanPath.h"

#include <algorithm>

namespace jadestack::ScanPath {

std::optional<int> NextPartner(const MahjongBoard& board, int tile) {
  const std::vector<int>& order = board.Layout->ReadingOrder;
  const auto at = std::find(order.begin(), order.end(), tile);
  if (at == order.end()) return std::nullopt;
  const std::size_t start = static_cast<std::size_t>(at - order.begin());
  for (std::size_t step = 1; step < order.size(); ++step) {
    const int other = order[(start + step) % order.size()];
    if (board.CanMatch(tile, other)) return other;
  }
  return std::nullopt;
}

std::optional<int> NextWithPartner(const MahjongBoard& board, int slot) {
  const std::vector<int>& order = board.Layout->ReadingOrder;
  const auto at = std::find(order.begin(), order.end(), slot);
  // A slot missing from the order counts as the last place, so step 1 lands on index 0.
  const std::size_t start = at == order.end() ? order.size() - 1 : static_cast<std::size_t>(at - order.begin());
  // Going up to size itself tries the starting slot too, last of all.
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const int tile = order[(start + step) % order.size()];
    if (!board.Removed[static_cast<std::size_t>(tile)] && board.IsFree(tile) &&
        NextPartner(board, tile))
      return tile;
  }
  return std::nullopt;
}

std::optional<int> NextFree(const MahjongBoard& board, int slot) {
  const std::vector<int>& order = board.Layout->ReadingOrder;
  const auto at = std::find(order.begin(), order.end(), slot);
  const std::size_t start = at == order.end() ? order.size() - 1 : static_cast<std::size_t>(at - order.begin());
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const int other = order[(start + step) % order.size()];
    if (board.IsFree(other)) return other;
  }
  return std::nullopt;
}

}  // namespace jadestack::ScanPath
