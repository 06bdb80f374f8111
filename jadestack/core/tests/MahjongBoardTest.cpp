/*
 * Tests the board's rules on dealt boards and on small hand-built positions of the Classic layout.
 * Dealt boards come from seeded generators, so a failing seed can be run again, and Solver checks
 * by its own playouts that they can be cleared. Hand-built ones come from BoardWith, where every
 * slot not named counts as removed. The last test compares OpenPairs with a plain count over
 * CanMatch, on dealt boards of every layout as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "BoardFixtures.h"
#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/TileLayout.h"

namespace jadestack {
namespace {

using testing::BoardWith;
using testing::PresentCounts;
using testing::SlotAt;
using testing::Solver;

constexpr int Seeds = 200;

// A deal that could not be made fails at once; the loops over seeds stop at the first bad seed,
// so a fault in the rules costs one check, not two hundred.
MahjongBoard DealtBoard(std::mt19937& random) {
  // The failure is recorded without leaving the function, since a board must still be returned.
  // Callers that loop over seeds have to check HasFailure themselves to stop.
  std::optional<MahjongBoard> board = MahjongBoard::Deal(random);
  if (!board) ADD_FAILURE() << "no clearing order found for a new deal";
  return board ? *board : MahjongBoard::DealInAnyOrder(random);
}

TEST(MahjongBoard, FreshDealHasTheSymbolSplitAndCanBeCleared) {
  std::set<int> lanternLayers;
  for (int seed = 0; seed < Seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::optional<MahjongBoard> board = MahjongBoard::Deal(random);
    ASSERT_TRUE(board.has_value());
    ASSERT_EQ(board->Kinds.size(), 64u);
    ASSERT_EQ(board->Remaining(), 64);

    std::map<Resource, int> counts = PresentCounts(*board);
    ASSERT_EQ(counts[Resource::Lantern], 4);
    // With the four lanterns out, 60 tiles remain for seven kinds: five kinds of 8 and two of 10.
    // The multiset ignores which kinds get 10.
    counts.erase(Resource::Lantern);
    std::multiset<int> everyday;
    for (const auto& [kind, count] : counts) everyday.insert(count);
    ASSERT_EQ(everyday, (std::multiset<int>{8, 8, 8, 8, 8, 10, 10}));

    ASSERT_TRUE(board->FindPair().has_value());
    ASSERT_TRUE(Solver().Clear(*board).has_value());
    for (int i = 0; i < TileLayout::Classic().SlotCount(); ++i) {
      // Gathered over all seeds, because four lanterns on one board need not reach every layer.
      if (board->Kinds[i] == Resource::Lantern) lanternLayers.insert(TileLayout::Classic().Slots[i].Z);
    }
  }
  // The symbols are shuffled over the clearing order, so the rare kind is not always the last
  // to be freed, deep in the stack.
  EXPECT_EQ(lanternLayers, (std::set<int>{0, 1, 2}));
}

// No clearing order is asked of this kind of deal, so only the tile counts are checked. They must
// be even, or a tile would be left without a partner.
TEST(MahjongBoard, ADealInAnyOrderHasEveryTileAndTheSymbolSplit) {
  std::mt19937 random(4);
  const MahjongBoard board = MahjongBoard::DealInAnyOrder(random);
  ASSERT_EQ(board.Remaining(), 64);
  std::map<Resource, int> counts = PresentCounts(board);
  EXPECT_EQ(counts[Resource::Lantern], 4);
  for (const auto& [kind, count] : counts) EXPECT_EQ(count % 2, 0) << MemberName(kind);
}

TEST(MahjongBoard, DealsDifferWithTheGenerator) {
  // Both deals draw from the same generator, and the second goes on where the first left off.
  std::mt19937 random(11);
  const MahjongBoard first = DealtBoard(random);
  const MahjongBoard second = DealtBoard(random);
  EXPECT_NE(first.Kinds, second.Kinds);
}

TEST(MahjongBoard, TopLayerIsFreeOnAFreshBoard) {
  std::mt19937 random(1);
  const MahjongBoard board = DealtBoard(random);
  for (int slot = 60; slot < 64; ++slot) EXPECT_TRUE(board.IsFree(slot)) << slot;
  // (6, 4, 1) has (6, 4, 2) on top of it, and (4, 4, 0) is shut in between (2, 4, 0) and (6, 4,
  // 0).
  EXPECT_FALSE(board.IsFree(SlotAt(6, 4, 1)));
  EXPECT_FALSE(board.IsFree(SlotAt(4, 4, 0)));
}

TEST(MahjongBoard, FreeNeedsNothingOnTopAndOneOpenSide) {
  // The sides are 2 units away, one whole tile, and the top tile has the same x and y one layer
  // up. Each case lists only the tiles that are present.
  const int tile = SlotAt(6, 4, 0);
  const int left = SlotAt(4, 4, 0);
  const int right = SlotAt(8, 4, 0);
  const int top = SlotAt(6, 4, 1);
  const struct {
    const char* name;
    std::vector<int> present;
    bool free;
  } cases[] = {
      {"alone", {tile}, true},
      {"left gone, right present", {tile, right}, true},
      {"right gone, left present", {tile, left}, true},
      {"both sides present", {tile, left, right}, false},
      {"left gone, tile on top", {tile, right, top}, false},
      {"removed itself", {left}, false},
  };
  for (const auto& c : cases) {
    std::map<int, Resource> present;
    // All tiles get the same kind, as being free depends on places alone.
    for (int slot : c.present) present[slot] = Resource::Stone;
    EXPECT_EQ(BoardWith(present).IsFree(tile), c.free) << c.name;
  }
}

TEST(MahjongBoard, CanMatchNeedsTwoDifferentFreeTilesOfOneKind) {
  const int freeWater = 60, freeWaterToo = 61, freeStone = 62;
  const int coveredWater = SlotAt(6, 4, 1);
  const MahjongBoard board = BoardWith({{freeWater, Resource::Water},
                                        {freeWaterToo, Resource::Water},
                                        {freeStone, Resource::Stone},
                                        {coveredWater, Resource::Water}});
  EXPECT_TRUE(board.CanMatch(freeWater, freeWaterToo));
  EXPECT_FALSE(board.CanMatch(freeWater, freeWater));
  EXPECT_FALSE(board.CanMatch(freeWater, freeStone));
  // The covered tile is tried as second and as first argument, so both have to be checked for
  // being free.
  EXPECT_FALSE(board.CanMatch(freeWater, coveredWater));
  EXPECT_FALSE(board.CanMatch(coveredWater, freeWater));
}

TEST(MahjongBoard, FindPairReturnsTheFirstFreeTilesOfARepeatedKind) {
  // Row ends of layer 0 are free once their rows are otherwise empty.
  const int a = SlotAt(2, 0, 0), b = SlotAt(12, 0, 0), c = SlotAt(0, 2, 0), d = SlotAt(14, 2, 0);
  const int buried = SlotAt(4, 4, 0);
  // In slot order the kinds are Seed, Wind, Wind, Seed. Wind is the first kind to repeat, at c, so
  // the answer is b and c. Fixing the first tile and looking for its partner would give a and d
  // instead.
  EXPECT_EQ(BoardWith({{a, Resource::Seed}, {b, Resource::Wind}, {c, Resource::Wind}, {d, Resource::Seed}}).FindPair(),
            (TilePair{b, c}));
  // A blocked tile of the kind does not count.
  EXPECT_EQ(BoardWith({{a, Resource::Sun},
                       {buried, Resource::Sun},
                       {SlotAt(2, 4, 0), Resource::Seed},
                       {SlotAt(6, 4, 0), Resource::Wind}})
                .FindPair(),
            std::nullopt);
  EXPECT_EQ(BoardWith({}).FindPair(), std::nullopt);
}

TEST(MahjongBoard, ShuffleKeepsEachKindsCountAndTheRemovedTiles) {
  for (int seed = 0; seed < Seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    MahjongBoard board = DealtBoard(random);
    // Stops here if the deal failed, as the board would then be only the stand-by one made in any
    // order.
    ASSERT_FALSE(HasFailure());
    // Take away a few pairs as a player would.
    for (int k = 0; k < seed % 20; ++k) {
      // Between 0 and 19 pairs go, so both full and thinned boards are shuffled. Seed 39 takes up
      // to 19 pairs and leaves 26 tiles. The loop ends early when no pair is open.
      const std::optional<TilePair> pair = board.FindPair();
      if (!pair) break;
      board.Removed[pair->First] = board.Removed[pair->Second] = true;
    }
    const MahjongBoard before = board;
    board.Shuffle(random);

    ASSERT_EQ(board.Removed, before.Removed);
    ASSERT_EQ(PresentCounts(board), PresentCounts(before));
    for (int i = 0; i < TileLayout::Classic().SlotCount(); ++i) {
      // A removed tile keeps its kind in Kinds, and the shuffle must deal only among the tiles
      // still present.
      if (before.Removed[i]) {
        ASSERT_EQ(board.Kinds[i], before.Kinds[i]) << "slot " << i;
      }
    }
    ASSERT_TRUE(Solver().Clear(board).has_value());
  }
}

TEST(MahjongBoard, ShuffleUnblocksAStuckBoardThatHasAClearingOrder) {
  // Two stacks of two whose free tops differ: stuck, though tops first, then bottoms clears it.
  const int topA = SlotAt(6, 4, 2), lowA = SlotAt(6, 4, 1), topB = SlotAt(8, 6, 2), lowB = SlotAt(8, 6, 1);
  MahjongBoard board =
      BoardWith({{topA, Resource::Water}, {lowA, Resource::Stone}, {topB, Resource::Stone}, {lowB, Resource::Water}});
  // Only the two tops are free, one Water and one Stone.
  ASSERT_EQ(board.FindPair(), std::nullopt);

  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A fresh copy for each seed, so that every shuffle starts from the same stuck board.
    MahjongBoard shuffled = board;
    std::mt19937 random(seed);
    shuffled.Shuffle(random);
    // The tops are the only free tiles, so an open match has to be these two. They use up one
    // kind, which leaves the two lower tiles matching as well.
    ASSERT_EQ(shuffled.FindPair(), (TilePair{topA, topB}));
    ASSERT_TRUE(Solver().Clear(shuffled).has_value());
  }
}

TEST(MahjongBoard, TwoStackedTilesAreNeverFreeTogether) {
  const int lower = SlotAt(6, 4, 0), upper = SlotAt(6, 4, 1);
  MahjongBoard board = BoardWith({{lower, Resource::Blossom}, {upper, Resource::Blossom}});
  EXPECT_TRUE(board.IsFree(upper));
  EXPECT_FALSE(board.IsFree(lower));
  EXPECT_EQ(board.FindPair(), std::nullopt);

  std::mt19937 random(9);
  // The upper tile is free alone and the lower one only after it has gone, so no step could take
  // both.
  EXPECT_EQ(board.PlayableOrder({lower, upper}, random), std::nullopt);
  EXPECT_FALSE(board.ShuffleCanMatch());
  const MahjongBoard before = board;
  board.Shuffle(random);
  // With a single free tile no spread of kinds opens a match, and the shuffle has to leave the
  // board exactly as it was.
  EXPECT_EQ(board, before);
  EXPECT_EQ(board.FindPair(), std::nullopt);
}

TEST(MahjongBoard, AShuffleWithNoClearingOrderLeftStillGivesAMatchNow) {
  // A stack of three beside one tile: the two free ones first, then the middle alone over the bottom.
  const int bottom = SlotAt(6, 4, 0), middle = SlotAt(6, 4, 1), top = SlotAt(6, 4, 2), single = SlotAt(8, 6, 1);
  MahjongBoard board = BoardWith(
      {{bottom, Resource::Water}, {middle, Resource::Stone}, {top, Resource::Water}, {single, Resource::Stone}});
  ASSERT_TRUE(board.IsFree(top));
  ASSERT_TRUE(board.IsFree(single));
  ASSERT_EQ(board.FindPair(), std::nullopt);
  // Two tiles are free at once, top and single, and there are two of each kind, so a shuffle can
  // make those two alike.
  ASSERT_TRUE(board.ShuffleCanMatch());
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Once top and single are gone, middle still lies on bottom, so the last two can never be
    // taken together.
    ASSERT_EQ(board.PlayableOrder({bottom, middle, top, single}, random), std::nullopt);
    MahjongBoard shuffled = board;
    shuffled.Shuffle(random);
    // The pair names the lower slot index first: single is on layer 1 and top on layer 2.
    EXPECT_EQ(shuffled.FindPair(), (TilePair{single, top})) << "in slot order";
  }
}

}  // namespace
}  // namespace jadestack

namespace jadestack {
namespace {

// Every pair of tiles tried, the rule applied to each.
int PairsByBruteForce(const MahjongBoard& board) {
  // Starting b after a counts each pair once and never a tile with itself. CanMatch adds 1 or 0.
  int pairs = 0;
  for (int a = 0; a < static_cast<int>(board.Kinds.size()); ++a)
    for (int b = a + 1; b < static_cast<int>(board.Kinds.size()); ++b) pairs += board.CanMatch(a, b);
  return pairs;
}

TEST(MahjongBoard, OpenPairsCountsEveryPairThatCanBeMatchedNow) {
  using R = Resource;
  // These four form a two by two block on layer 2. Each has a neighbour on one side only, so all
  // four are free.
  const int topA = SlotAt(6, 4, 2), topB = SlotAt(8, 4, 2), topC = SlotAt(6, 6, 2), topD = SlotAt(8, 6, 2);
  // The expected numbers are worked out by hand. Four free tiles of one kind make 4 * 3 / 2 = 6
  // pairs, and two kinds of two make 1 + 1 = 2. In the row of three, the two ends and the far tile
  // at (12, 8, 0) are free, which makes 3.
  const struct Case {
    const char* Name;
    MahjongBoard Board;
    int Expected;
  } fixtures[] = {
      {"four free tiles of one kind", BoardWith({{topA, R::Seed}, {topB, R::Seed}, {topC, R::Seed}, {topD, R::Seed}}),
       6},
      {"two kinds of two", BoardWith({{topA, R::Seed}, {topB, R::Stone}, {topC, R::Seed}, {topD, R::Stone}}), 2},
      {"a stacked pair", BoardWith({{SlotAt(6, 4, 0), R::Water}, {SlotAt(6, 4, 1), R::Water}}), 0},
      // The middle of three in a row is blocked on both sides.
      {"a row of three",
       BoardWith({{SlotAt(2, 2, 0), R::Sun},
                  {SlotAt(4, 2, 0), R::Sun},
                  {SlotAt(6, 2, 0), R::Sun},
                  {SlotAt(12, 8, 0), R::Sun}}),
       3},
      {"an empty board", BoardWith({}), 0},
  };
  for (const Case& c : fixtures) {
    EXPECT_EQ(c.Board.OpenPairs(), c.Expected) << c.Name;
    // The second check ties the brute-force count to the hand-worked numbers before the dealt
    // boards rely on it alone.
    EXPECT_EQ(c.Board.OpenPairs(), PairsByBruteForce(c.Board)) << c.Name;
  }
  // Dealt boards of every layout, fresh and part-way through.
  std::mt19937 random(11);
  for (const TileLayout& layout : TileLayout::All()) {
    MahjongBoard board = *MahjongBoard::Deal(random, layout);
    for (int taken = 0; taken < 12; ++taken) {
      // Compared before each pair is taken, so the counts cover boards with 0 to 11 pairs gone, or
      // fewer if the board gets stuck.
      EXPECT_EQ(board.OpenPairs(), PairsByBruteForce(board)) << layout.Name << " after " << taken;
      const std::optional<TilePair> pair = board.FindPair();
      if (!pair) break;
      board.Removed[static_cast<std::size_t>(pair->First)] = board.Removed[static_cast<std::size_t>(pair->Second)] =
          true;
    }
  }
}

}  // namespace
}  // namespace jadestack
