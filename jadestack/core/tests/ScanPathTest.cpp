/*
 * Checks the order in which tiles are visited and which tile is offered next. The path runs by row
 * and then by column, wraps from the end to the start, and NextPartner passes over tiles that are
 * not free. The last test plays whole deals and holds the offers against FindPair and CanMatch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "BoardFixtures.h"
#include "jadestack/core/ScanPath.h"

namespace jadestack {
namespace {

using testing::BoardWith;
using testing::SlotAt;

TEST(ScanPath, ReadsRowByRowAndVisitsEverySlotOnce) {
  const std::vector<int>& order = TileLayout::Classic().ReadingOrder;
  ASSERT_EQ(static_cast<int>(order.size()), TileLayout::Classic().SlotCount());
  const auto& slots = TileLayout::Classic().Slots;
  for (std::size_t i = 1; i < order.size(); ++i) {
    const TileSlot& a = slots[static_cast<std::size_t>(order[i - 1])];
    const TileSlot& b = slots[static_cast<std::size_t>(order[i])];
    // X may be equal because stacked tiles share their row and column, as (6, 4, 0) and (6, 4, 1)
    // do.
    EXPECT_TRUE(a.Y < b.Y || (a.Y == b.Y && a.X <= b.X)) << i;
  }
}

TEST(ScanPath, NextPartnerIsTheNextFreeMatchInReadingOrder) {
  const int a = SlotAt(2, 0, 0), b = SlotAt(6, 0, 0), c = SlotAt(10, 0, 0);
  const int d = SlotAt(2, 4, 0), left = SlotAt(0, 4, 0), right = SlotAt(4, 4, 0);
  // d is Bamboo like a and c, but held in between two Stone tiles.
  const MahjongBoard board = BoardWith({{a, Resource::Bamboo},
                                        {b, Resource::Stone},
                                        {c, Resource::Bamboo},
                                        {d, Resource::Bamboo},
                                        {left, Resource::Stone},
                                        {right, Resource::Stone}});
  // If d were free, it would be the partner of c, being the next Bamboo after it, and the case
  // that wraps round to a would test nothing.
  ASSERT_FALSE(board.IsFree(d));
  struct Case {
    int Tile;
    std::optional<int> Partner;
  };
  const Case cases[] = {
      {a, c},      // the next one along the row
      {c, a},      // wraps round, past the blocked d
      {b, left},   // down to the next row
      {right, b},  // wraps to the first row
  };
  for (const Case& e : cases) EXPECT_EQ(ScanPath::NextPartner(board, e.Tile), e.Partner) << e.Tile;
  const MahjongBoard lone = BoardWith({{a, Resource::Bamboo}, {b, Resource::Stone}});
  EXPECT_EQ(ScanPath::NextPartner(lone, a), std::nullopt) << "no partner: the ring stays as it is";
}

TEST(ScanPath, AfterAMatchTheRingIsOfferedOnlyATileWithAFreePartner) {
  std::mt19937 random(11);
  for (int deal = 0; deal < 40; ++deal) {
    MahjongBoard board = MahjongBoard::DealInAnyOrder(random);
    // Play the deal down by its first pairs, checking the offer after each.
    for (int slot = -1;;) {
      const std::optional<int> offered = ScanPath::NextWithPartner(board, slot);
      const std::optional<TilePair> pair = board.FindPair();
      ASSERT_EQ(offered.has_value(), pair.has_value()) << "none only on a stuck board";
      if (!offered) break;
      const std::optional<int> partner = ScanPath::NextPartner(board, *offered);
      ASSERT_TRUE(partner.has_value()) << "deal " << deal << ": tile " << *offered;
      EXPECT_TRUE(board.CanMatch(*offered, *partner));
      // Takes the pair from FindPair, which need not include the offered tile.
      board.Removed[static_cast<std::size_t>(pair->First)] = board.Removed[static_cast<std::size_t>(pair->Second)] =
          true;
      // This slot has just been emptied, so the next search has to work from a place where no tile
      // lies any more.
      slot = pair->Second;
    }
  }
}

}  // namespace
}  // namespace jadestack
