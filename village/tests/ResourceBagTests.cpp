/*
 * Checks the arithmetic, the comparisons and the text of a resource bag, and then the names and
 * numbers of the resource kinds. Two tables carry the bag's rules: BagChange makes one Add or
 * Remove and compares the counts left, and BagCover asks Has and Shortfall about the same amounts.
 * The expected maps follow the zero rule, by which a kind whose count is 0 has no entry, so an
 * empty map and an empty bag mean the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <ostream>
#include <string>

#include "village/ResourceBag.h"

namespace {

using Counts = std::map<Resource, int>;
using R = Resource;

struct ChangeCase {
  const char* Name;
  ResourceAmounts Start;
  bool Remove;  // else Add
  ResourceAmounts Amounts;
  // Kinds that end at 0 must be left out of this map, because a map entry of 0 differs from no
  // entry.
  Counts Expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.Name; }

class BagChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(BagChange, KeepsTheZeroRule) {
  const auto& c = GetParam();
  ResourceBag bag = ResourceBag::Of(c.Start);
  if (c.Remove) {
    bag.Remove(c.Amounts);
  } else {
    bag.Add(c.Amounts);
  }
  EXPECT_EQ(bag.Counts, c.Expected);
  // A bag with a negative count is not empty; only the absence of entries makes it so.
  EXPECT_EQ(bag.IsEmpty(), c.Expected.empty());
}

// Adding -3 Stone to 3 leaves no entry at all. Removing 3 Water from 2 leaves -1, since a bag does
// not stop at zero. Adding 1 to INT_MAX stays at INT_MAX, where plain int addition would overflow,
// which is undefined.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagChange,
    testing::Values(
        ChangeCase{"AddZeroOfAbsentKind", {}, false, {{R::Sun, 0}}, {}},
        ChangeCase{"AddThenTakeAllBack", {{R::Stone, 3}}, false, {{R::Stone, -3}}, {}},
        ChangeCase{"AddKeepsOtherKinds", {{R::Stone, 3}, {R::Wind, 1}}, false, {{R::Stone, -3}}, {{R::Wind, 1}}},
        ChangeCase{"RemoveExactCount", {{R::Water, 2}}, true, {{R::Water, 2}}, {}},
        ChangeCase{"RemoveMoreGoesNegative", {{R::Water, 2}}, true, {{R::Water, 3}}, {{R::Water, -1}}},
        ChangeCase{"RemoveFromAbsentKind", {}, true, {{R::Seed, 1}}, {{R::Seed, -1}}},
        ChangeCase{"AddSaturatesInsteadOfWrapping", {{R::Sun, INT_MAX}}, false, {{R::Sun, 1}}, {{R::Sun, INT_MAX}}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(ResourceBag, RemovingABagFromItselfEmptiesIt) {
  ResourceBag bag = ResourceBag::Of({{R::Water, 2}, {R::Sun, 1}, {R::Lantern, 4}});
  // The argument is the very map that Remove changes, and each of its kinds reaches 0 and loses
  // its entry during the call. Reading the amounts must withstand that.
  bag.Remove(bag.Counts);
  EXPECT_TRUE(bag.IsEmpty());
}

struct CoverCase {
  const char* Name;
  ResourceAmounts Held;
  ResourceAmounts Wanted;
  bool Has;
  Counts Shortfall;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.Name; }

class BagCover : public testing::TestWithParam<CoverCase> {};

// In each row Has is true exactly when the expected shortfall is empty, so the two answers cannot
// drift apart unnoticed.
TEST_P(BagCover, HasAndShortfallAgree) {
  const auto& c = GetParam();
  const ResourceBag bag = ResourceBag::Of(c.Held);
  EXPECT_EQ(bag.Has(c.Wanted), c.Has);
  EXPECT_EQ(bag.Shortfall(c.Wanted).Counts, c.Shortfall);
  EXPECT_EQ(bag.Counts, ResourceBag::Of(c.Held).Counts) << "the receiver must not change";
}

// The shortfall lists only kinds that are short. Holding 1 Bamboo of 3 wanted leaves 2, and an
// absent Stone counts as 0 held, so both wanted are missing. A holding of -2 Wind against 1 wanted
// gives 1 - (-2) = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagCover,
    testing::Values(
        CoverCase{"EmptyAmountsOnEmptyBag", {}, {}, true, {}},
        CoverCase{"EmptyAmountsOnFullBag", {{R::Sun, 2}}, {}, true, {}},
        CoverCase{"OneSunOnEmptyBag", {}, {{R::Sun, 1}}, false, {{R::Sun, 1}}},
        CoverCase{"FullyCovered", {{R::Bamboo, 5}, {R::Stone, 2}}, {{R::Bamboo, 3}, {R::Stone, 2}}, true, {}},
        CoverCase{
            "PartlyCovered", {{R::Bamboo, 1}}, {{R::Bamboo, 3}, {R::Stone, 2}}, false, {{R::Bamboo, 2}, {R::Stone, 2}}},
        CoverCase{"NegativeHoldingCountsAsShort", {{R::Wind, -2}}, {{R::Wind, 1}}, false, {{R::Wind, 3}}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(ResourceBag, DescribeSortsByKindAndUsesThePrefix) {
  ResourceBag bag;
  // Wind goes in before Bamboo, so the text below shows sorting by kind and not the order of
  // adding.
  bag.Add(R::Wind, 1);
  bag.Add(R::Bamboo, 4);
  bag.Add(R::Lantern, -2);
  EXPECT_EQ(bag.Describe(), "4 Bamboo, 1 Wind, -2 Lantern");
  // The prefix stands before each count whatever its sign, which gives "+-2"; an empty bag gives
  // no prefix either.
  EXPECT_EQ(bag.Describe("+"), "+4 Bamboo, +1 Wind, +-2 Lantern");
  EXPECT_EQ(ResourceBag().Describe("+"), "");
}

TEST(ResourceKinds, CommonIsEveryKindButLanternInOrder) {
  const std::vector<Resource> expected{R::Bamboo, R::Stone, R::Water, R::Sun, R::Blossom, R::Seed, R::Wind};
  EXPECT_EQ(ResourceKinds::Common(), expected);
  // Eight members, with Lantern last, confirm that the seven common kinds leave out nothing else.
  EXPECT_EQ(AllMembers<Resource>().size(), 8u);
  EXPECT_EQ(AllMembers<Resource>().back(), R::Lantern);
}

TEST(ResourceNames, ParseIsExactAndRoundTrips) {
  for (const Resource kind : AllMembers<Resource>()) {
    EXPECT_EQ(ParseMember<Resource>(MemberName(kind)), kind);
  }
  EXPECT_EQ(ParseMember<Resource>("bamboo"), std::nullopt);
  // 7 is the last valid number; 8 and -1 lie just outside the range on either side.
  EXPECT_EQ(MemberFromNumber<Resource>(7), R::Lantern);
  EXPECT_EQ(MemberFromNumber<Resource>(8), std::nullopt);
  EXPECT_EQ(MemberFromNumber<Resource>(-1), std::nullopt);
}

}  // namespace
