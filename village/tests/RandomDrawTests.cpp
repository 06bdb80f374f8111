#include <gtest/gtest.h>

#include <random>
#include <set>

#include "village/RandomDraw.h"

namespace {

TEST(RandomDraw, IndexIsTheRawOutputModuloTheCountBelowTheRejectionLimit) {
  // The first outputs of the default-seeded generator are fixed by the C++ standard, and none
  // lies in the rejected sliver, so the indices are their remainders on any standard library.
  std::mt19937 reference;
  std::mt19937 random;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RandomIndex(random, 7), static_cast<int>(reference() % 7));

  std::mt19937 seeded(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int index = RandomIndex(seeded, 5);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 5);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
