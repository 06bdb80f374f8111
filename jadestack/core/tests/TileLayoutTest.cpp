/*
 * Checks the classic layout's slots and the tables derived from them: Above for tiles lying on
 * others, LeftOf and RightOf for neighbours in a row. The tests rebuild these relations from the
 * slot coordinates and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BoardFixtures.h"
#include "jadestack/core/TileLayout.h"

namespace jadestack {
namespace {

using testing::SlotAt;

TEST(TileLayout, HasThreeCentredLayersWithCutCorners) {
  const auto& slots = TileLayout::Classic().Slots;
  ASSERT_EQ(slots.size(), 64u);
  std::map<int, int> perLayer;
  for (const TileSlot& slot : slots) ++perLayer[slot.Z];
  EXPECT_EQ(perLayer, (std::map<int, int>{{0, 44}, {1, 16}, {2, 4}}));

  for (const TileSlot corner : {TileSlot{0, 0, 0}, TileSlot{14, 0, 0}, TileSlot{0, 10, 0}, TileSlot{14, 10, 0}}) {
    EXPECT_EQ(std::count(slots.begin(), slots.end(), corner), 0) << corner.X << "," << corner.Y;
  }
  // Each layer starts at its first row and column, so the slot indices follow the layers.
  EXPECT_EQ(slots[0], (TileSlot{2, 0, 0}));
  // Layer 0 takes the indices 0 to 43, layer 1 the next 16 from 44 to 59, and layer 2 the last
  // four from 60 to 63.
  EXPECT_EQ(slots[44], (TileSlot{4, 2, 1}));
  EXPECT_EQ(slots[60], (TileSlot{6, 4, 2}));
  EXPECT_EQ(slots[63], (TileSlot{8, 6, 2}));
}

TEST(TileLayout, EveryUpperTileLiesOnExactlyOneTileBelow) {
  const auto& slots = TileLayout::Classic().Slots;
  const auto& above = TileLayout::Classic().Above;
  EXPECT_EQ(above[SlotAt(6, 4, 0)], (std::vector<int>{SlotAt(6, 4, 1)}));
  EXPECT_EQ(above[SlotAt(6, 4, 1)], (std::vector<int>{SlotAt(6, 4, 2)}));
  // The second layer starts at column 4, so nothing lies on a tile at column 2.
  EXPECT_TRUE(above[SlotAt(2, 2, 0)].empty());

  // Counts for each tile how often it is listed as lying on another, which turns the Above table
  // round.
  std::map<int, int> supports;
  for (std::size_t t = 0; t < slots.size(); ++t) {
    if (slots[t].Z == 2) {
      EXPECT_TRUE(above[t].empty()) << t;
    }
    for (int upper : above[t]) {
      EXPECT_EQ(slots[upper].Z, slots[t].Z + 1);
      ++supports[upper];
    }
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Reading a missing key of the map yields 0, which is what tiles of the bottom layer must
    // have; a tile higher up must be listed exactly once.
    EXPECT_EQ(supports[static_cast<int>(i)], slots[i].Z == 0 ? 0 : 1) << i;
  }
}

TEST(TileLayout, SideNeighboursShareARowAndRowEndsAreOpen) {
  const auto& slots = TileLayout::Classic().Slots;
  // For each row of each layer: the tiles from left to right.
  std::map<std::pair<int, int>, std::vector<int>> rows;
  // Slots of one row follow each other by rising X, so appending them in index order gives the row
  // from left to right.
  for (std::size_t i = 0; i < slots.size(); ++i) rows[{slots[i].Z, slots[i].Y}].push_back(static_cast<int>(i));
  EXPECT_EQ(rows.size(), 6u + 4u + 2u);

  for (const auto& [row, tiles] : rows) {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      const int tile = tiles[k];
      // A tile at the end of a row must have an empty list on its open side, and any other exactly
      // the one tile next to it.
      const auto expectedLeft = k == 0 ? std::vector<int>{} : std::vector<int>{tiles[k - 1]};
      const auto expectedRight = k + 1 == tiles.size() ? std::vector<int>{} : std::vector<int>{tiles[k + 1]};
      EXPECT_EQ(TileLayout::Classic().LeftOf[tile], expectedLeft) << "tile " << tile;
      EXPECT_EQ(TileLayout::Classic().RightOf[tile], expectedRight) << "tile " << tile;
    }
  }
}

}  // namespace
}  // namespace jadestack
