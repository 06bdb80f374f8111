#include "jadestack/core/ScanPath.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "jadestack/core/TileLayout.h"

namespace jadestack::ScanPath {

const std::vector<int>& ReadingOrder() {
  static const std::vector<int> order = [] {
    const std::vector<TileSlot>& slots = TileLayout::Slots();
    std::vector<int> tiles(slots.size());
    std::iota(tiles.begin(), tiles.end(), 0);
    std::stable_sort(tiles.begin(), tiles.end(), [&](int a, int b) {
      const TileSlot& sa = slots[static_cast<std::size_t>(a)];
      const TileSlot& sb = slots[static_cast<std::size_t>(b)];
      return std::pair(sa.Y, sa.X) < std::pair(sb.Y, sb.X);
    });
    return tiles;
  }();
  return order;
}

std::optional<int> NextPartner(const MahjongBoard& board, int tile) {
  const std::vector<int>& order = ReadingOrder();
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
  const std::vector<int>& order = ReadingOrder();
  const auto at = std::find(order.begin(), order.end(), slot);
  const std::size_t start = at == order.end() ? order.size() - 1 : static_cast<std::size_t>(at - order.begin());
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const int tile = order[(start + step) % order.size()];
    if (!board.Removed[static_cast<std::size_t>(tile)] && MahjongBoard::IsFree(tile, board.Removed) &&
        NextPartner(board, tile))
      return tile;
  }
  return std::nullopt;
}

std::optional<int> NextFree(const MahjongBoard& board, int slot) {
  const std::vector<int>& order = ReadingOrder();
  const auto at = std::find(order.begin(), order.end(), slot);
  const std::size_t start = at == order.end() ? order.size() - 1 : static_cast<std::size_t>(at - order.begin());
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const int other = order[(start + step) % order.size()];
    if (!board.Removed[static_cast<std::size_t>(other)] && MahjongBoard::IsFree(other, board.Removed)) return other;
  }
  return std::nullopt;
}

}  // namespace jadestack::ScanPath
