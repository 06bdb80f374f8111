/*
 * Pins facts of the building catalogue and the ranks: rows in enum order, costs in listed order,
 * the beauty total and the rank that unlocks a building.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "village/Buildings.h"
#include "village/Ranks.h"

namespace {

using R = Resource;
using K = BuildingKind;

TEST(Buildings, EntryIDescribesKindI) {
  const auto& all = Buildings::All();
  ASSERT_EQ(all.size(), MemberCount<BuildingKind>()) << "one catalogue row for every kind, in value order";
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(all[i].Kind), i) << all[i].Name;
    // The name must parse back to the same kind, so two kinds sharing one name would fail here.
    EXPECT_EQ(ParseMember<BuildingKind>(MemberName(all[i].Kind)), all[i].Kind);
  }
}

TEST(Buildings, PagodaKeepsItsCostOrder) {
  const BuildingSpec& pagoda = Buildings::Get(K::Pagoda);
  EXPECT_EQ(pagoda.Name, "Pagoda");
  EXPECT_EQ(pagoda.Beauty, 12);
  EXPECT_TRUE(pagoda.IsLandmark);
  const ResourceAmounts expected{{R::Stone, 4}, {R::Sun, 3}, {R::Lantern, 2}};
  EXPECT_EQ(pagoda.Cost, expected);
}

TEST(Buildings, OneOfEachKindGivesBeauty61AndTwoLandmarks) {
  const auto& all = Buildings::All();
  // A change to one building's beauty shows in this sum unless another change offsets it.
  EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0, [](int sum, const auto& b) { return sum + b.Beauty; }), 61);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& b) { return b.IsLandmark; }), 2);
}

TEST(Buildings, CostKeepsListOrderAndRefusesARepeatedKind) {
  // Water stands before Stone and Bamboo here, the reverse of their enum order, so a sorted cost
  // would fail the check of front().
  const ResourceAmounts cost = Buildings::Cost({{R::Water, 2}, {R::Stone, 2}, {R::Bamboo, 1}});
  ASSERT_EQ(cost.size(), 3u);
  EXPECT_EQ(cost.front().first, R::Water);
  EXPECT_THROW(Buildings::Cost({{R::Water, 2}, {R::Water, 1}}), std::invalid_argument);
}

TEST(Ranks, RequiredForFindsTheUnlockingRank) {
  // Rank 0 is where a new village starts, so Fence and Pagoda need no rank gained first.
  const std::pair<K, int> cases[]{{K::Fence, 0}, {K::Pagoda, 0}, {K::LanternPath, 1}, {K::CherryGrove, 2}};
  for (const auto& [kind, rank] : cases) {
    EXPECT_EQ(Ranks::RequiredFor(kind), rank) << MemberName(kind);
  }
}

}  // namespace
