// Every layout's deals can be cleared: each is dealt from many seeds and cleared by
// a solver of its own that knows only the slots' places and the rule that a free
// tile has nothing on top and an open left or right side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <unordered_set>
#include <vector>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/TileLayout.h"

namespace jadestack {
namespace {

using Mask = std::uint64_t;

class GeometrySolver {
 public:
  GeometrySolver(const std::vector<TileSlot>& slots, const std::vector<Resource>& kinds) : Slots(slots), Kinds(kinds) {}

  // Whether the board with every tile present clears; false as well when the search gave up.
  bool Clears() { return Search(Slots.size() == 64 ? ~Mask{0} : (Mask{1} << Slots.size()) - 1); }
  bool GaveUp() const { return Visited > Budget; }

 private:
  static constexpr long Budget = 2'000'000;
  const std::vector<TileSlot>& Slots;
  const std::vector<Resource>& Kinds;
  std::unordered_set<Mask> Dead;
  long Visited = 0;

  bool Free(Mask present, std::size_t t) const {
    const TileSlot& s = Slots[t];
    bool left = false, right = false;
    for (std::size_t o = 0; o < Slots.size(); ++o) {
      if (o == t || !(present >> o & 1)) continue;
      const TileSlot& other = Slots[o];
      const bool sameRow = std::abs(other.Y - s.Y) < 2;
      if (other.Z == s.Z + 1 && std::abs(other.X - s.X) < 2 && sameRow) return false;
      if (other.Z == s.Z && sameRow && other.X == s.X - 2) left = true;
      if (other.Z == s.Z && sameRow && other.X == s.X + 2) right = true;
    }
    return !(left && right);
  }

  int Weight(Mask present, std::size_t t) const {
    int weight = 8 * Slots[t].Z;
    for (std::size_t o = 0; o < Slots.size(); ++o)
      if (o != t && present >> o & 1 && std::abs(Slots[o].Y - Slots[t].Y) < 2 &&
          (Slots[o].Z == Slots[t].Z - 1 ? std::abs(Slots[o].X - Slots[t].X) < 2
                                        : Slots[o].Z == Slots[t].Z && std::abs(Slots[o].X - Slots[t].X) == 2))
        ++weight;
    return weight;
  }

  bool Search(Mask present) {
    if (present == 0) return true;
    if (++Visited > Budget || Dead.contains(present)) return false;
    std::vector<std::size_t> free;
    std::map<Resource, int> left, freeOfKind;
    for (std::size_t t = 0; t < Slots.size(); ++t) {
      if (!(present >> t & 1)) continue;
      ++left[Kinds[t]];
      if (Free(present, t)) free.push_back(t), ++freeOfKind[Kinds[t]];
    }
    // A kind whose every tile left is free can lose a pair at no cost: taking tiles away
    // never blocks another, and the rest of the kind stays free.
    for (std::size_t i = 0; i < free.size(); ++i) {
      if (freeOfKind[Kinds[free[i]]] != left[Kinds[free[i]]]) continue;
      for (std::size_t j = i + 1; j < free.size(); ++j)
        if (Kinds[free[j]] == Kinds[free[i]]) return Search(present & ~(Mask{1} << free[i]) & ~(Mask{1} << free[j]));
    }
    // Pairs that hold most tiles down go first: high tiles, and those with neighbours.
    std::vector<std::pair<int, Mask>> moves;
    for (std::size_t i = 0; i < free.size(); ++i)
      for (std::size_t j = i + 1; j < free.size(); ++j)
        if (Kinds[free[i]] == Kinds[free[j]])
          moves.push_back(
              {Weight(present, free[i]) + Weight(present, free[j]), (Mask{1} << free[i]) | (Mask{1} << free[j])});
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [weight, pair] : moves)
      if (Search(present & ~pair)) return true;
    Dead.insert(present);
    return false;
  }
};

TEST(EveryLayout, DealsBoardsThatClearWithEveryTileAndTheUsualKinds) {
  for (const TileLayout& layout : TileLayout::All()) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      std::mt19937 random(seed);
      const std::optional<MahjongBoard> board = MahjongBoard::Deal(random, layout);
      ASSERT_TRUE(board) << layout.Name << " found no clearing order from seed " << seed;
      EXPECT_EQ(board->Layout, &layout);
      ASSERT_EQ(board->Kinds.size(), layout.Slots.size());
      std::map<Resource, int> counts;
      for (Resource kind : board->Kinds) ++counts[kind];
      EXPECT_EQ(counts[Resource::Lantern], 4) << layout.Name;
      for (const auto& [kind, count] : counts) EXPECT_EQ(count % 2, 0) << layout.Name;

      GeometrySolver solver(layout.Slots, board->Kinds);
      EXPECT_TRUE(solver.Clears()) << layout.Name << " from seed " << seed
                                   << (solver.GaveUp() ? ": the solver gave up" : ": no way to clear it");
    }
  }
}

}  // namespace
}  // namespace jadestack
