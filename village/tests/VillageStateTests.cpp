/*
 * Checks the village rules in memory, without any file: messages that change the store, building,
 * ranking up, the help that buildings give, and undoing a removal. Most tests run a table of
 * cases, setting up a VillageState, making one call and comparing the result and the state
 * afterwards. Refusals get the same attention as successes, because a refused call must leave the
 * village as it was. Beauty links the parts: it comes from the buildings on the plots and decides
 * the rank, which in turn limits what can be built.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "village/Buildings.h"
#include "village/Ranks.h"
#include "village/RemovalUndo.h"
#include "village/VillageHelp.h"
#include "village/VillageState.h"

namespace {

using R = Resource;
using K = BuildingKind;
using Counts = std::map<Resource, int>;

// A new village whose store holds just these amounts; its plots are empty.
VillageState WithStore(const ResourceAmounts& store) {
  VillageState village;
  village.Resources = ResourceBag::Of(store);
  return village;
}

// Fills the plots from 0 upwards without gaps, so a building's place in the list is its plot
// number. The list may not be longer than the village has plots.
VillageState WithBuildings(std::initializer_list<BuildingKind> kinds) {
  VillageState village;
  int plot = 0;
  for (const BuildingKind kind : kinds) village.Plots[static_cast<std::size_t>(plot++)] = kind;
  return village;
}

// One sun below zero, which each message carrying resources must refuse.
ResourceBag NegativeBag() {
  ResourceBag bag;
  bag.Add(R::Sun, -1);
  return bag;
}

struct MessageCase {
  const char* Name;
  ResourceAmounts Store;
  GameMessage Message;
  // What Apply is expected to return: true means refused. Accepts answers the other way round,
  // hence the negation in the test.
  bool Refused;
  // Compared as a whole map. A resource used up entirely has no entry left: 2 wind less 2 gives an
  // empty map, not wind at 0.
  Counts StoreAfter;
  int SeasonsAfter;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.Name; }

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, ApplyMatchesAccepts) {
  const auto& c = GetParam();
  VillageState village = WithStore(c.Store);
  // Asked before Apply, since Apply changes the store the answer depends on.
  EXPECT_EQ(village.Accepts(c.Message), !c.Refused);
  EXPECT_EQ(village.Apply(c.Message), c.Refused);
  EXPECT_EQ(village.Resources.Counts, c.StoreAfter);
  EXPECT_EQ(village.SeasonsPlayed, c.SeasonsAfter);
}

// An empty Earned or a BoardChanged is accepted though it changes nothing, while a default
// GameMessage is refused. The store looks the same in both situations, so the return value alone
// tells them apart. A negative bonus must also stop the season: SeasonsAfter stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    testing::Values(
        MessageCase{"EarnedAdds",
                    {{R::Sun, 1}},
                    Earned{ResourceBag::Of({{R::Sun, 2}, {R::Wind, 1}})},
                    false,
                    {{R::Sun, 3}, {R::Wind, 1}},
                    0},
        MessageCase{"EarnedEmptyIsAppliedAndChangesNothing", {{R::Sun, 1}}, Earned{}, false, {{R::Sun, 1}}, 0},
        MessageCase{"EarnedNegativeIsRefused", {{R::Sun, 1}}, Earned{NegativeBag()}, true, {{R::Sun, 1}}, 0},
        MessageCase{"TakenBackWithinStore", {{R::Wind, 2}}, TakenBack{ResourceBag::Of({{R::Wind, 2}})}, false, {}, 0},
        MessageCase{"TakenBackBeyondStoreIsRefused",
                    {{R::Wind, 1}},
                    TakenBack{ResourceBag::Of({{R::Wind, 2}})},
                    true,
                    {{R::Wind, 1}},
                    0},
        MessageCase{"TakenBackNegativeIsRefused", {{R::Sun, 1}}, TakenBack{NegativeBag()}, true, {{R::Sun, 1}}, 0},
        MessageCase{"RoundFinishedBanksBonusAndPassesASeason",
                    {},
                    RoundFinished{ResourceBag::Of({{R::Lantern, 1}})},
                    false,
                    {{R::Lantern, 1}},
                    1},
        MessageCase{"RoundFinishedEmptyOnlyPassesASeason", {}, RoundFinished{}, false, {}, 1},
        MessageCase{"RoundFinishedNegativeIsRefused", {}, RoundFinished{NegativeBag()}, true, {}, 0},
        MessageCase{"BoardChangedIsAppliedAndChangesNothing", {{R::Seed, 1}}, BoardChanged{}, false, {{R::Seed, 1}}, 0},
        MessageCase{"NoMessageIsRefused", {{R::Seed, 1}}, GameMessage{}, true, {{R::Seed, 1}}, 0}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(Seasons, FollowTheFinishedRounds) {
  struct Case {
    int Rounds;
    SeasonOfYear Season;
    int Year;
  };
  // A year has four seasons and counting starts at year 1. Five rounds are one full year plus one
  // season, which gives summer of year 2.
  const Case cases[]{{0, SeasonOfYear::Spring, 1},
                     {3, SeasonOfYear::Winter, 1},
                     {4, SeasonOfYear::Spring, 2},
                     {5, SeasonOfYear::Summer, 2}};
  for (const auto& c : cases) {
    VillageState village;
    // Goes through Apply instead of setting SeasonsPlayed, so the counting is tested too. False
    // means the message was accepted.
    for (int i = 0; i < c.Rounds; ++i) EXPECT_FALSE(village.Apply(RoundFinished{}));
    EXPECT_EQ(village.Season(), c.Season) << c.Rounds;
    EXPECT_EQ(village.Year(), c.Year) << c.Rounds;
  }
}

TEST(TryBuild, PaysAndPlacesWhenAllowed) {
  VillageState village = WithStore({{R::Bamboo, 3}, {R::Sun, 1}});
  // Plot 17 is the last one. A fence takes 2 of the 3 bamboo and leaves the sun alone.
  ASSERT_TRUE(village.TryBuild(K::Fence, 17));
  EXPECT_EQ(village.Plots[17], K::Fence);
  EXPECT_EQ(village.Resources.Counts, (Counts{{R::Bamboo, 1}, {R::Sun, 1}}));
  EXPECT_EQ(village.Beauty(), 1);
}

TEST(TryBuild, RefusalsChangeNothing) {
  struct Case {
    const char* Name;
    BuildingKind Kind;
    int Plot;
    int Rank;
  };
  // Each row is meant to fail for one reason. The pagoda row has the top rank and an empty plot,
  // which leaves the price as the obstacle.
  const Case cases[]{
      {"plot past the end", K::Fence, 18, 2},
      {"negative plot", K::Fence, -1, 2},
      {"occupied plot", K::Fence, 0, 2},
      {"cherry grove below Town", K::CherryGrove, 5, 1},
      {"lantern path below Village", K::LanternPath, 5, 0},
      {"cannot afford", K::Pagoda, 5, 2},
  };
  for (const auto& c : cases) {
    // Ten of six resources, but no sun and no wind.
    VillageState village =
        WithStore({{R::Bamboo, 10}, {R::Blossom, 10}, {R::Seed, 10}, {R::Water, 10}, {R::Stone, 10}, {R::Lantern, 10}});
    // Occupies plot 0 for the "occupied plot" row; the rows on plot 5 find it empty.
    village.Plots[0] = K::Windmill;
    village.Rank = c.Rank;
    // The whole state is compared afterwards, so a payment taken before a later check fails would
    // show up.
    const VillageState before = village;
    EXPECT_FALSE(village.TryBuild(c.Kind, c.Plot)) << c.Name;
    EXPECT_EQ(village, before) << c.Name;
  }
}

TEST(TryRankUp, PassesSeveralRanksInOneCall) {
  // Two pagodas, a cherry grove and more: beauty 12 * 5 + 10 + 8 + 7 = 85.
  VillageState village = WithBuildings(
      {K::Pagoda, K::Pagoda, K::Pagoda, K::Pagoda, K::Pagoda, K::CherryGrove, K::LanternPath, K::Orchard});
  ASSERT_EQ(village.Beauty(), 85);
  // Starts at rank 0, and a beauty of 85 is enough for both remaining ranks. The result lists the
  // ranks gained from lowest to highest.
  const auto gained = village.TryRankUp();
  ASSERT_EQ(gained.size(), 2u);
  EXPECT_EQ(gained[0].Name, "Village");
  EXPECT_EQ(gained[1].Name, "Town");
  EXPECT_EQ(village.Rank, 2);
  // A second call gains nothing, so the same rank is not announced twice.
  EXPECT_TRUE(village.TryRankUp().empty());
}

TEST(RankProgress, AtTheEdges) {
  struct Case {
    const char* Name;
    // The list does not own its elements. They live as long as the table, because the table is
    // initialized in place, so a Case should not be copied to outlive it.
    std::initializer_list<BuildingKind> Buildings;
    int Rank;
    float Progress;
    std::size_t RanksGained;
  };
  // Pagoda 12 + Cherry grove 10 + Orchard 7 = 29; a fence more makes 30.
  const Case cases[]{
      {"beauty 29 at Hamlet", {K::Pagoda, K::CherryGrove, K::Orchard}, 0, 29.0f / 30.0f, 0},
      {"beauty 30 at Hamlet", {K::Pagoda, K::CherryGrove, K::Orchard, K::Fence}, 0, 1.0f, 1},
      {"beauty below the rank's threshold", {K::Fence}, 1, 0.0f, 0},
      {"top rank", {}, 2, 1.0f, 0},
  };
  // Progress counts towards the next threshold: 29 of 30 is just short, and 30 is full and gains
  // the rank. One fence at rank 1 lies below the threshold of the rank already held, which gives 0
  // and not a negative share.
  for (const auto& c : cases) {
    VillageState village = WithBuildings(c.Buildings);
    village.Rank = c.Rank;
    // Read before TryRankUp, which may raise the rank and so change what progress is measured
    // against.
    EXPECT_FLOAT_EQ(village.RankProgress(), c.Progress) << c.Name;
    const int rankBefore = village.Rank;
    EXPECT_EQ(village.TryRankUp().size(), c.RanksGained) << c.Name;
    // Beauty lost later never takes a rank away.
    EXPECT_GE(village.Rank, rankBefore) << c.Name;
  }
  VillageState top;
  top.Rank = 2;
  EXPECT_EQ(top.NextRank(), std::nullopt);
}

// Some perks add up and others count once. Two tea houses give two extra hints, but two koi ponds
// still put water into the Doubled set a single time.
TEST(VillageHelp, CountsEachOrOnceByPerk) {
  const VillageHelp help = VillageHelp::Of(
      WithBuildings({K::TeaHouse, K::TeaHouse, K::RedBridge, K::KoiPond, K::KoiPond, K::CherryGrove, K::Fence}));
  EXPECT_EQ(help.ExtraHints, 2);
  EXPECT_EQ(help.ExtraShuffles, 1);
  EXPECT_EQ(help.Doubled, (std::set<Resource>{R::Water, R::Blossom}));
  EXPECT_FALSE(help.WindGivesSun);
  // The streak bonus is 1 even without a pagoda.
  EXPECT_EQ(help.StreakBonus, 1);
  EXPECT_EQ(VillageHelp::Of(VillageState{}), VillageHelp{});
}

TEST(VillageHelp, ForMatchPricesOnePayingEvent) {
  struct Case {
    const char* Name;
    std::initializer_list<BuildingKind> Buildings;
    Resource Kind;
    int Amount;
    bool Streak;
    Counts Pay;
  };
  // The amount is doubled first and the streak bonus added after it. With a koi pond and a pagoda,
  // 1 water in a streak gives 1 * 2 + 2 = 4; the other order would give (1 + 2) * 2 = 6. The bonus
  // is 1, or 2 with a pagoda. A windmill adds sun to wind but nothing to sun, and an amount of 0
  // gives an empty map, not an entry of 0.
  const Case cases[]{
      {"plain", {}, R::Stone, 1, false, {{R::Stone, 1}}},
      {"streak without pagoda", {}, R::Stone, 1, true, {{R::Stone, 2}}},
      {"streak with pagoda", {K::Pagoda}, R::Stone, 1, true, {{R::Stone, 3}}},
      {"two koi ponds double once", {K::KoiPond, K::KoiPond}, R::Water, 3, false, {{R::Water, 6}}},
      {"doubling before the streak", {K::KoiPond, K::Pagoda}, R::Water, 1, true, {{R::Water, 4}}},
      {"wind with windmill", {K::Windmill}, R::Wind, 1, false, {{R::Wind, 1}, {R::Sun, 1}}},
      {"sun with windmill", {K::Windmill}, R::Sun, 1, false, {{R::Sun, 1}}},
      {"wind without windmill", {}, R::Wind, 2, false, {{R::Wind, 2}}},
      {"doubled lantern", {K::LanternPath}, R::Lantern, 2, false, {{R::Lantern, 4}}},
      {"nothing earned", {}, R::Seed, 0, false, {}},
  };
  for (const auto& c : cases) {
    const VillageHelp help = VillageHelp::Of(WithBuildings(c.Buildings));
    EXPECT_EQ(help.ForMatch(c.Kind, c.Amount, c.Streak).Counts, c.Pay) << c.Name;
  }
}

}  // namespace

namespace {

// Unlike WithBuildings, this can leave gaps: std::nullopt is an empty plot. Plots beyond the list
// stay empty. std::copy does not check the target's size, so the list must fit the village.
VillageState Plots(std::initializer_list<std::optional<BuildingKind>> plots) {
  VillageState village;
  std::copy(plots.begin(), plots.end(), village.Plots.begin());
  return village;
}

TEST(RemovalUndo, PuttingBackRestoresTheVillageAndTakesNothing) {
  // The koi pond on plot 1 is the building to be removed. It is the sole source of doubling here,
  // so Doubled must be empty while it is gone.
  VillageState village = WithBuildings({K::Pagoda, K::KoiPond, K::TeaHouse});
  village.Resources = ResourceBag::Of({{R::Bamboo, 3}});
  village.Rank = 1;
  const VillageState before = village;
  RemovalUndo undo;
  ASSERT_TRUE(undo.Remove(village, 1));
  EXPECT_FALSE(village.Plots[1].has_value());
  EXPECT_EQ(village.Resources, before.Resources) << "no refund";
  EXPECT_EQ(undo.Offered(), (RemovalUndo::Removal{1, K::KoiPond}));
  EXPECT_TRUE(VillageHelp::Of(village).Doubled.empty());
  ASSERT_TRUE(undo.PutBack(village));
  EXPECT_EQ(village, before) << "plot, store and rank as they were";
  EXPECT_EQ(village.Beauty(), before.Beauty());
  EXPECT_EQ(VillageHelp::Of(village), VillageHelp::Of(before)) << "the perk is back";
  EXPECT_FALSE(undo.Offered().has_value());
  // A successful PutBack uses up the offer, so a second call cannot place the building again.
  EXPECT_FALSE(undo.PutBack(village)) << "once only";
}

TEST(RemovalUndo, OnlyTheLastRemovalCanBePutBackAndOnlyOnItsEmptyPlot) {
  struct Case {
    const char* Name;
    // What happens between the removal and the undo. A plain function pointer is enough because
    // the cases capture nothing.
    void (*Between)(VillageState&, RemovalUndo&);
    bool PutBack;
    VillageState After;
  };
  // A second removal takes over the offer, so the tea house returns and the koi pond stays gone. A
  // failed Remove leaves the earlier offer standing, both for an empty plot and for PlotCount, the
  // first number outside the village. When the plot has been built over, PutBack refuses and the
  // new fence stays.
  const Case cases[]{
      {"another removal replaces the offer", [](VillageState& v, RemovalUndo& u) { ASSERT_TRUE(u.Remove(v, 2)); }, true,
       Plots({K::Pagoda, std::nullopt, K::TeaHouse})},
      {"dropped", [](VillageState&, RemovalUndo& u) { u.Drop(); }, false,
       Plots({K::Pagoda, std::nullopt, K::TeaHouse})},
      {"built over", [](VillageState& v, RemovalUndo&) { v.Plots[1] = K::Fence; }, false,
       Plots({K::Pagoda, K::Fence, K::TeaHouse})},
      {"an empty plot offers nothing new", [](VillageState& v, RemovalUndo& u) { EXPECT_FALSE(u.Remove(v, 5)); }, true,
       Plots({K::Pagoda, K::KoiPond, K::TeaHouse})},
      {"a plot outside the village offers nothing new",
       [](VillageState& v, RemovalUndo& u) { EXPECT_FALSE(u.Remove(v, VillageState::PlotCount)); }, true,
       Plots({K::Pagoda, K::KoiPond, K::TeaHouse})},
  };
  for (const Case& c : cases) {
    VillageState village = Plots({K::Pagoda, K::KoiPond, K::TeaHouse});
    RemovalUndo undo;
    // Each case starts with the koi pond's removal on offer, so the step in between has something
    // to replace, drop or leave.
    ASSERT_TRUE(undo.Remove(village, 1)) << c.Name;
    c.Between(village, undo);
    EXPECT_EQ(undo.PutBack(village), c.PutBack) << c.Name;
    EXPECT_EQ(village, c.After) << c.Name;
  }
}

}  // namespace
