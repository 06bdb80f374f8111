// The village screen driven through real frames with scripted clicks and keys.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/tests/AppFixture.h"
#include "ui/Focus.h"
#include "ui/Header.h"
#include "ui/Theme.h"
#include "ui/tests/RingOrder.h"
#include "village/SaveFormat.h"

namespace apptest {
namespace {

using shelltest::Drew;
using K = BuildingKind;
using R = Resource;

// These tests share one pattern: Start opens the app on a save that the lambda has filled, clicks
// and keys drive it through frames, and the checks read the village's state, its message, the
// calls the last frame drew and, where it matters, the save written to disk. Village() is the
// screen with its tab, message and placing, while app->Village() is the saved state with plots,
// resources and rank. A test that loops over several starts resets the app after each one, so
// nothing carries over.
class VillageTest : public AppTest {};

TEST_F(VillageTest, StartsOnTheGamesTabWithTheWelcomeAndTheMeadowOfTheSeason) {
  // The seasons go round in fours, so the count's remainder picks the picture: 5 leaves 1 and
  // shows Summer, 7 leaves 3 and shows Winter. Counts past 3 check that the cycle repeats.
  const std::pair<int, const char*> seasons[] = {{0, "Images/meadow/Spring.png"},
                                                 {5, "Images/meadow/Summer.png"},
                                                 {2, "Images/meadow/Fall.png"},
                                                 {7, "Images/meadow/Winter.png"}};
  for (const auto& [played, picture] : seasons) {
    Start([&](SaveData& data) { data.Village.SeasonsPlayed = played; });
    EXPECT_EQ(Village().Tab, Tab::Games);
    EXPECT_EQ(Village().Message, WelcomeMessage);
    EXPECT_TRUE(app->Assets->Pictures.contains(picture)) << picture;
    EXPECT_TRUE(Drew(headless::LastFrame(), "Hollowmere"));
    // A fresh app for each season, so a picture loaded for the last one cannot satisfy the next
    // check.
    app.reset();
  }
}

// The tab open when an empty plot is clicked with nothing being placed, and the tab expected
// afterwards.
struct EmptyPlotCase {
  Tab Before, After;
};

TEST_F(VillageTest, AnEmptyPlotAdvisesAndLeavesTheGamesTabForAmenities) {
  const EmptyPlotCase cases[] = {
      {Tab::Games, Tab::Amenities}, {Tab::Amenities, Tab::Amenities}, {Tab::Landmarks, Tab::Landmarks}};
  Start();
  for (const EmptyPlotCase& c : cases) {
    // Sets the tab directly and runs a frame, so that the click meets a screen already showing it.
    // One app serves all three cases.
    Village().Tab = c.Before;
    Frame();
    ClickPlot(4);
    EXPECT_EQ(Village().Tab, c.After) << TabName(c.Before);
    EXPECT_EQ(Village().Message, "Choose something on the right, then click an empty spot.");
  }
}

TEST_F(VillageTest, ALockedBuildingShowsItsRankInsteadOfACostAndExplains) {
  Start([](SaveData& data) {
    // The village has nine of each of these but no rank, so the refusal must speak of the rank and
    // not of a shortfall.
    data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 9}, {R::Seed, 9}, {R::Water, 9}}).Counts);
  });
  const headless::Frame& frame = ClickOn("Amenities");
  EXPECT_TRUE(Drew(frame, "Reach Town"));
  EXPECT_TRUE(Drew(frame, "Reach Village"));
  ClickOn("Cherry grove");
  EXPECT_EQ(Village().Message, "The Cherry grove unlocks when your village reaches Town, at 80 beauty.");
  EXPECT_FALSE(Village().Placing.has_value());
}

TEST_F(VillageTest, AShortfallNamesWhatIsMissing) {
  // Each store is part of the cost. A Bamboo fence takes 2 Bamboo, so 1 in store leaves 1 to find.
  // The Red bridge takes 1 Bamboo, 2 Stone and 2 Water, so 1 Stone leaves 1 Bamboo, 1 Stone and 2
  // Water.
  const std::tuple<const char*, ResourceAmounts, const char*> cases[] = {
      {"Bamboo fence", {{R::Bamboo, 1}}, "You still need 1 Bamboo for the Bamboo fence."},
      {"Red bridge", {{R::Stone, 1}}, "You still need 1 Bamboo, 1 Stone, 2 Water for the Red bridge."},
  };
  for (const auto& [card, store, message] : cases) {
    Start([&](SaveData& data) { data.Village.Resources.Add(store); });
    ClickOn("Amenities");
    ClickOn(card);
    EXPECT_EQ(Village().Message, message);
    EXPECT_FALSE(Village().Placing.has_value());
    // The refusal must leave the partial store as it was.
    EXPECT_EQ(app->Village().Resources, ResourceBag::Of(store));
    app.reset();
  }
}

TEST_F(VillageTest, AFullVillageSaysSoAndDoesNotStartPlacing) {
  Start([](SaveData& data) {
    // Fences on all 18 plots, and below them the 2 Bamboo that one more would cost, so that only
    // the lack of room can refuse it.
    Build(data, K::Fence, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    data.Village.Resources.Add(R::Bamboo, 2);
  });
  ClickOn("Amenities");
  ClickOn("Bamboo fence");
  EXPECT_EQ(Village().Message, "Every spot is full. Click something in your village to remove it.");
  EXPECT_FALSE(Village().Placing.has_value());
}

// The parameter is the way of cancelling, in words. The test compares it with each way it knows,
// so a new value needs a branch of its own or nothing will be cancelled.
class Cancelling : public VillageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Cancelling, StopsPlacingAndTakesNothing) {
  // Exactly the price of one Flower bed, 2 Blossom and 1 Seed, so anything taken at the start of
  // placing would show in the store.
  Start([](SaveData& data) { data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 2}, {R::Seed, 1}}).Counts); });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  ASSERT_EQ(Village().Placing, K::FlowerBed);
  const std::string how = GetParam();
  if (how == "second click") ClickOn("Flower bed");
  if (how == "Escape") Press(KEY_ESCAPE);
  if (how == "another tab") ClickOn("Landmarks");
  EXPECT_FALSE(Village().Placing.has_value());
  EXPECT_EQ(Village().Message, "Canceled. Nothing was used.");
  EXPECT_EQ(app->Village().Resources, ResourceBag::Of({{R::Blossom, 2}, {R::Seed, 1}}));
  // Draws one more frame, since the labels on the plots must go as well as the state behind them.
  EXPECT_FALSE(Drew(Frame(), "Put it here"));
}

INSTANTIATE_TEST_SUITE_P(Village, Cancelling, ::testing::Values("second click", "Escape", "another tab"),
                         [](const auto& param) {
                           // GoogleTest allows no spaces in a test's name, so "second click"
                           // becomes "secondclick".
                           std::string name = param.param;
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

TEST_F(VillageTest, PlacingAFlowerBedPaysForItOnTheChosenPlot) {
  Start([](SaveData& data) {
    // The fence on plot 0 makes plot 1 the first empty one, and gives the test a taken plot to
    // click.
    Build(data, K::Fence, {0});
    data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 3}, {R::Seed, 1}}).Counts);
    // One-button play is on so that there is a ring whose place can be checked.
    data.Settings.OneButton = ScanSpeed::Slow;
  });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  const headless::Frame& choosing = Frame();
  EXPECT_EQ(Village().Message, "Now click an empty spot for the Flower bed. Click the card again to cancel.");
  ASSERT_TRUE(app->Gui->ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*app->Gui->ScanArea(), VillageScene::PlotArea(1)))
      << "the ring waits on the first empty plot";
  // One label for each empty plot: 18 less the fenced one makes 17.
  EXPECT_EQ(std::count_if(choosing.Calls.begin(), choosing.Calls.end(),
                          [](const headless::DrawCall& call) { return call.Text == "Put it here"; }),
            17);

  // A refused plot does not end the placing: the click on plot 7 below still builds without
  // choosing the card again.
  ClickPlot(0);
  EXPECT_EQ(Village().Message, "That spot is taken. Choose an empty one.");
  ClickPlot(7);
  EXPECT_EQ(Village().Message, "Flower bed added: +3 beauty.");
  EXPECT_FALSE(Village().Placing.has_value());
  EXPECT_EQ(app->Village().Plots[7], K::FlowerBed);
  // The bed took 2 of the 3 Blossom and the only Seed, which leaves 1 Blossom.
  EXPECT_EQ(app->Village().Resources, ResourceBag::Of({{R::Blossom, 1}}));
  std::optional<SaveData> saved = SaveFormat::Read(shelltest::ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Village.Plots[7], K::FlowerBed) << "the placement was saved at the end of its frame";
  EXPECT_EQ(saved->Records.BuildingsPlaced, 1) << "and counted in the records; the refused spot was not";
}

// A village 3 beauty short of a rank, and what should be seen once a Flower bed brings it there.
struct CelebrationCase {
  const char* Name;
  int RankBefore;
  std::vector<std::pair<K, std::vector<int>>> Plots;  // beauty 77 or 27 before the flower bed
  int RankAfter;
  Tab TabAfter;
  const char* Message;
  const char* DialogMessage;
  // GoogleTest finds this by the argument's type and prints the case's name in a failure in place
  // of its raw bytes.
  friend void PrintTo(const CelebrationCase& c, std::ostream* out) { *out << c.Name; }
};

class Celebrating : public VillageTest, public ::testing::WithParamInterface<CelebrationCase> {};

TEST_P(Celebrating, ANewRankIsAnnouncedWithWhatItUnlocks) {
  const CelebrationCase& c = GetParam();
  Start([&](SaveData& data) {
    // The rank must match the beauty already there. With rank 0 the Town case, at 77, would
    // celebrate Village before the test had placed anything.
    data.Village.Rank = c.RankBefore;
    for (const auto& [kind, plots] : c.Plots)
      for (int plot : plots) data.Village.Plots[static_cast<std::size_t>(plot)] = kind;
    data.Village.Resources.Add(ResourceBag::Of({{R::Blossom, 2}, {R::Seed, 1}}).Counts);
  });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  // Plot 17 is free in both cases, whose buildings fill plots from 0 upwards.
  ClickPlot(17);
  Frame();
  ASSERT_TRUE(app->Gui->Dialog().has_value());
  EXPECT_EQ(app->Gui->Dialog()->Title, "Your village has grown!");
  EXPECT_EQ(app->Gui->Dialog()->Message, c.DialogMessage);
  ASSERT_EQ(app->Gui->Dialog()->Buttons.size(), 1u);
  EXPECT_EQ(app->Gui->Dialog()->Buttons[0].Label, "Wonderful");
  EXPECT_EQ(app->Village().Rank, c.RankAfter);
  EXPECT_EQ(Village().Tab, c.TabAfter);
  EXPECT_EQ(Village().Message, c.Message);
  Press(KEY_ENTER);
  EXPECT_FALSE(app->Gui->Dialog().has_value());
  // Another frame with the same beauty gives the dialog a chance to open again, which it must not
  // do.
  Frame();
  EXPECT_FALSE(app->Gui->Dialog().has_value()) << "a rank is celebrated once";
}

// A Fence gives 1 beauty, a Flower bed 3, a Koi pond 4 and a Pagoda 12. Village starts from 9 + 6
// x 3 = 27 and Town from 6 x 12 + 4 + 1 = 77, so the bed brings them to exactly 30 and 80. This
// checks that reaching the threshold is enough.
INSTANTIATE_TEST_SUITE_P(
    Village, Celebrating,
    ::testing::Values(
        CelebrationCase{"Village",
                        0,
                        {{K::Fence, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {K::FlowerBed, {9, 10, 11, 12, 13, 14}}},
                        1,
                        Tab::Amenities,
                        "New on the right: Lantern path.",
                        "It has reached the rank of Village, with 30 beauty.\nNew for your village: Lantern path.\n"
                        "Reach Town at 80 beauty for the next surprise."},
        CelebrationCase{"Town",
                        1,
                        {{K::Pagoda, {0, 1, 2, 3, 4, 5}}, {K::KoiPond, {6}}, {K::Fence, {7}}},
                        2,
                        Tab::Amenities,
                        "New on the right: Cherry grove.",
                        "It has reached the rank of Town, with 80 beauty.\nNew for your village: Cherry grove."}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(VillageTest, ASaveBehindItsBeautyCelebratesEveryRankGainedInTheFirstFrame) {
  // Seven Pagodas make 84 beauty while the rank is still at its start, so both 30 and 80 are
  // already passed. One dialog and one message must name what both ranks unlock.
  Start([](SaveData& data) { Build(data, K::Pagoda, {0, 1, 2, 3, 4, 5, 6}); });
  ASSERT_TRUE(app->Gui->Dialog().has_value());
  EXPECT_EQ(app->Gui->Dialog()->Message,
            "It has reached the rank of Town, with 84 beauty.\nNew for your village: Lantern path, Cherry grove.");
  EXPECT_EQ(Village().Message, "New on the right: Lantern path, Cherry grove.");
  EXPECT_EQ(Village().Tab, Tab::Amenities);
  std::optional<SaveData> saved = SaveFormat::Read(shelltest::ReadText(SavePath));
  ASSERT_TRUE(saved);
  // The save must hold the new rank too, or the next start would celebrate it all again.
  EXPECT_EQ(saved->Village.Rank, 2);
}

TEST_F(VillageTest, CostsTheVillageCannotCoverAreDrawnInTheAccentColour) {
  Start([](SaveData& data) {
    // Covers the Red bridge's Water and Bamboo exactly and is one Stone short, so just one of its
    // three numbers should stand out.
    data.Village.Resources.Add(ResourceBag::Of({{R::Water, 2}, {R::Stone, 1}, {R::Bamboo, 1}}).Counts);
  });
  const headless::Frame& frame = ClickOn("Amenities");
  // The Red bridge's card, wherever the tab places it; its name and perk line
  // begin at the same left edge, the cost's numbers lie to their right.
  const std::vector<const BuildingSpec*> shown = VillageScene::TabBuildings(Tab::Amenities);
  // The card's area depends on its place in the tab's list and on the list's length, so the test
  // looks the bridge up and does not fix an index.
  const auto bridge = std::find_if(shown.begin(), shown.end(), [](auto* spec) { return spec->Kind == K::RedBridge; });
  ASSERT_NE(bridge, shown.end());
  const Rectangle card =
      VillageScene::BuildingCardArea(static_cast<int>(bridge - shown.begin()), static_cast<int>(shown.size()));
  const float nameLeft = shelltest::TextCall(frame, (*bridge)->Name).value().Design.x;
  std::vector<headless::DrawCall> cost;
  // Keeps the texts inside the card that begin to the right of the name, which leaves just the
  // cost's numbers.
  for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text))
    if (CheckCollisionPointRec({call.Design.x, call.Design.y}, card) && call.Design.x > nameLeft) cost.push_back(call);
  // Ordered from left to right, so the comparison follows what the player sees and not the order
  // of drawing.
  std::sort(cost.begin(), cost.end(), [](const auto& a, const auto& b) { return a.Design.x < b.Design.x; });
  ASSERT_EQ(cost.size(), (*bridge)->Cost.size());
  // Water 2 of 2, Stone 1 of 2, Bamboo 1 of 1: only the Stone's number takes the accent.
  const std::pair<const char*, Color> expected[] = {{"2", Theme::Ink}, {"2", Theme::Accent}, {"1", Theme::Ink}};
  for (std::size_t i = 0; i < cost.size(); ++i) {
    EXPECT_EQ(cost[i].Text, expected[i].first) << i;
    EXPECT_EQ(cost[i].Tint.r, expected[i].second.r) << i;
    EXPECT_EQ(cost[i].Tint.g, expected[i].second.g) << i;
  }
  // The last number must end 14 units inside the card's right edge, with half a unit to spare for
  // rounding.
  EXPECT_LE(cost.back().Design.x + cost.back().Design.width, card.x + card.width - 14 + 0.5f);
}

TEST_F(VillageTest, RemovingABuildingAsksFirstAndRefundsNothing) {
  // Two Pagodas, a pond and two Fences make 24 + 4 + 2 = 30 beauty, just enough for Village.
  // Without the pond it is 26, so the check on the rank further down has something to prove.
  Start([](SaveData& data) {
    Build(data, K::Pagoda, {0, 1});
    Build(data, K::KoiPond, {3});
    Build(data, K::Fence, {4, 5});
    data.Village.Rank = 1;
  });
  // A copy from before the removal, to show afterwards that nothing was paid back.
  const ResourceBag store = app->Village().Resources;
  ClickPlot(3);
  ASSERT_TRUE(app->Gui->Dialog().has_value());
  EXPECT_EQ(app->Gui->Dialog()->Title, "Koi pond");
  EXPECT_EQ(app->Gui->Dialog()->Message,
            "+4 beauty. Water pays double.\nIf you remove it, you do not get the resources back.");
  ASSERT_EQ(app->Gui->Dialog()->Buttons.size(), 2u);
  EXPECT_EQ(app->Gui->Dialog()->Buttons.back().Label, "Remove it") << "removing is the cycle's last step";
  EXPECT_EQ(app->Gui->ScanIndex(), 0) << "the ring starts on Keep it";
  Press(KEY_ESCAPE);
  EXPECT_EQ(app->Village().Plots[3], K::KoiPond);

  // Gives the ring a step of one second to watch it go round the dialog. Keep it is held for two
  // steps and Remove it for one, so a press made without care is likelier to keep the building.
  app->Gui->SetScanSeconds(1);
  ClickPlot(3);
  EXPECT_EQ(uitest::DialogSteps(
                *app->Gui, [&] { Frame(); }, 4),
            (std::vector<std::string>{"Keep it", "Keep it", "Remove it", "Keep it"}))
      << "the ring rests on Keep it";
  Press(KEY_ESCAPE);
  // Stops the stepping again, so the ring does not move during the clicks that follow.
  app->Gui->SetScanSeconds(0);

  ClickPlot(3);
  ClickOn("Remove it");
  EXPECT_FALSE(app->Village().Plots[3].has_value());
  EXPECT_EQ(Village().Message, "Koi pond removed.");
  EXPECT_EQ(app->Village().Resources, store);
  EXPECT_EQ(app->Village().Rank, 1) << "the rank stays though beauty fell below it";
  std::optional<SaveData> saved = SaveFormat::Read(shelltest::ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->Village.Plots[3].has_value());
}

TEST_F(VillageTest, OpeningAGameEndsTheVillageFrameSoTheRingCannotAlsoChooseAPlot) {
  Start(
      [](SaveData& data) {
        Build(data, K::Pagoda, {0});
        data.Settings.OneButton = ScanSpeed::Slow;
      },
      1);
  // Puts the ring on the Pagoda's plot, where Enter would open the dialog for removing it.
  app->Gui->MoveScan(VillageScene::PlotArea(0), 0);
  Frame();
  ASSERT_TRUE(Gui::SameArea(*app->Gui->ScanArea(), VillageScene::PlotArea(0)));
  const Rectangle house = VillageScene::HouseArea(0, 1);
  headless::PressKey(KEY_ENTER);  // the ring chooses the pagoda's plot
  // The key was pressed without a frame of its own, so it is still waiting when the click on the
  // game's house arrives. Opening the game has to win, and the key must not reach the plot as
  // well.
  ClickAt({house.x + house.width / 2, house.y + house.height / 2});
  EXPECT_EQ(app->Game, games[0]);
  EXPECT_FALSE(app->Gui->Dialog().has_value()) << "no dialog of the village over the game";
  EXPECT_EQ(app->Village().Plots[0], K::Pagoda);
}

TEST_F(VillageTest, TheMessageNeverRunsOntoThePlotsAtAnyTextSize) {
  for (TextSize size : AllMembers<TextSize>()) {
    SCOPED_TRACE(NameOrNumber(size));
    Start([&](SaveData& data) { data.Settings.TextSize = size; });
    // Set directly, because the test needs a text long enough to wrap over several lines whatever
    // the village could really say.
    Village().Message =
        "You still need 12 Bamboo, 9 Stone, 7 Water, 5 Sun, 4 Blossom, 3 Seed and 2 Wind for the "
        "Tea House, and the Tea House unlocks when your village reaches Town.";
    Frame();
    bool drawn = false;
    for (const headless::DrawCall& call : headless::LastFrame().OfKind(headless::DrawKind::Text)) {
      // The message's lines are told from all other text by their left edge at 58. If that edge
      // moves, nothing matches and the check on drawn fails, so the test cannot pass without
      // having looked at a line.
      if (call.Design.x != 58) continue;
      drawn = true;
      // Allows 1.3 times the text size for a line's height: at size 20 a line reaches 26 units
      // below its top, and that must not pass the top of the first row of plots.
      EXPECT_LE(call.Design.y + call.Size * 1.3f, VillageScene::PlotArea(0).y) << call.Text;
    }
    EXPECT_TRUE(drawn);
    app.reset();
  }
}

TEST_F(VillageTest, TheRingStartsOnTheFirstPlayButtonSoAKeyboardPlayerOpensAGameAtOnce) {
  for (const char* way : {"one-button", "keyboard"}) {
    SCOPED_TRACE(way);
    const bool scan = std::string(way) == "one-button";
    // Both ways start with one game, so there is a Play button for the ring to start on.
    Start([&](SaveData& data) { data.Settings.OneButton = scan ? ScanSpeed::Slow : ScanSpeed::Off; }, 1);
    Frame();
    ASSERT_TRUE(app->Gui->ScanArea().has_value());
    EXPECT_GT(app->Gui->ScanArea()->y, 150) << "below the header, away from Settings";
    if (!scan) {
      headless::PressKey(KEY_TAB);  // shows the focus ring where the ring is
      Frame();
    }
    headless::PressKey(KEY_ENTER);
    Frame();
    // The game of the latest start, as the loop starts the app once for each way.
    EXPECT_EQ(app->Game, games.back());
    app.reset();
  }
}

// A village with a koi pond (its perk doubles Water) and a pagoda, and the koi pond just removed.
class PuttingBack : public VillageTest {
 protected:
  // Starts with a known store and removes the pond through the dialog, as a player would. An
  // ASSERT in here ends only this helper and not the test that called it.
  void StartAndRemoveThePond(ScanSpeed oneButton = ScanSpeed::Off, TextSize textSize = TextSize::Normal) {
    Start(
        [&](SaveData& data) {
          data.Settings.TextSize = textSize;
          Build(data, K::Pagoda, {0});
          Build(data, K::KoiPond, {3});
          data.Village.Rank = 1;
          // Replaces the whole store, so the comparison with Before also shows any payment or
          // refund.
          data.Village.Resources = ResourceBag::Of({{R::Bamboo, 4}, {R::Stone, 2}});
          data.Settings.OneButton = oneButton;
        },
        1);
    // Taken after the start and before the removal. It is a copy, so the removal does not change
    // it.
    Before = app->Village();
    ClickPlot(3);
    ClickOn("Remove it");
    ASSERT_FALSE(app->Village().Plots[3].has_value());
    ASSERT_TRUE(Drew(Frame(), "Put it back"));
  }
  // The pond is back as it stood, with its beauty and perk, nothing paid, and saved so.
  void ExpectThePondBack() {
    // Compares the whole state at once: plots, rank and resources.
    EXPECT_EQ(app->Village(), Before);
    // Perks follow from what stands in the village, so Water must pay double again without having
    // been restored on its own.
    EXPECT_EQ(app->Help().Doubled, (std::set<Resource>{R::Water}));
    EXPECT_EQ(Village().Message, "Koi pond is back: +4 beauty.");
    EXPECT_FALSE(Drew(Frame(), "Put it back")) << "once only";
    const std::optional<SaveData> saved = SaveFormat::Read(shelltest::ReadText(SavePath));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Village.Plots[3], K::KoiPond);
  }
  // The village just before the pond was removed, which putting it back has to reproduce.
  VillageState Before;
};

TEST_F(PuttingBack, TheButtonOrCtrlZPutsTheBuildingBackAndTakesNothing) {
  for (const char* way : {"button", "left Ctrl+Z", "right Ctrl+Z"}) {
    SCOPED_TRACE(way);
    StartAndRemoveThePond();
    // With the pond gone its perk is gone too, so finding it again later means that it came back.
    EXPECT_TRUE(app->Help().Doubled.empty());
    if (std::string(way) == "button") {
      ClickOn("Put it back");
    } else {
      const int ctrl = std::string(way) == "left Ctrl+Z" ? KEY_LEFT_CONTROL : KEY_RIGHT_CONTROL;
      // Tries Z without Ctrl first, while the offer still stands, so that the chord below proves
      // that Ctrl is needed.
      Press(KEY_Z);
      EXPECT_FALSE(app->Village().Plots[3].has_value()) << "Z alone does nothing";
      headless::HoldKey(ctrl);
      Press(KEY_Z);
      // Let go before the next pass, which would otherwise begin with Ctrl held down.
      headless::ReleaseKey(ctrl);
    }
    ExpectThePondBack();
    app.reset();
  }
}

TEST_F(PuttingBack, AOneLineMessageStandsLevelWithTheButtonAtEveryTextSize) {
  for (TextSize size : AllMembers<TextSize>()) {
    SCOPED_TRACE(MemberName(size));
    StartAndRemoveThePond(ScanSpeed::Off, size);
    const headless::Frame& frame = Frame();
    // The vertical middle of a text in this frame, or nothing if it was not drawn. Middles are
    // compared because the message and the button may differ in size, so their tops need not line
    // up.
    const auto middle = [&](std::string_view text) -> std::optional<float> {
      for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text))
        if (call.Text == text) return call.Design.y + call.Design.height / 2;
      return std::nullopt;
    };
    const std::optional<float> message = middle("Koi pond removed.");
    const std::optional<float> button = middle("Put it back");
    ASSERT_TRUE(message && button);
    EXPECT_NEAR(*message, *button, 2.0f);
    app.reset();
  }
}

TEST_F(PuttingBack, OneButtonPlayReachesTheButtonWithTheRing) {
  StartAndRemoveThePond(ScanSpeed::Slow);
  const std::vector<Rectangle>& targets = app->Gui->Targets();
  const auto button = std::find_if(targets.begin(), targets.end(),
                                   [](const Rectangle& r) { return Gui::SameArea(r, VillageScene::PutBackArea); });
  ASSERT_NE(button, targets.end()) << "a target of the ring";
  // The ring needs both the area and its index among the targets. The iterator is used up before
  // the next frame, because targets refers to the Gui's own list and is not a copy.
  app->Gui->MoveScan(*button, static_cast<int>(button - targets.begin()));
  Frame();
  Press(KEY_ENTER);
  ExpectThePondBack();
}

TEST_F(PuttingBack, TheOfferOutlivesTheSettingsAndEndsWithABuildARemovalOrAGame) {
  // Something done between the removal and the undo, and whether the button should still be
  // offered after it.
  struct Case {
    const char* Name;
    std::function<void()> Between;
    bool Offered;
  };
  const Case cases[]{
      {"the settings opened and closed",
       [this] {
         ClickOn("Settings");
         ASSERT_TRUE(app->Gui->Dialog().has_value());
         ClickOn("Close");
         EXPECT_FALSE(app->Gui->Dialog().has_value());
       },
       true},
      {"a building placed",
       [this] {
         // Pays for the Fence and builds it straight through the screen's Build, without going by
         // the card and the plot.
         app->Village().Resources.Add(Resource::Bamboo, 10);
         Village().Build(K::Fence, 7);
         ASSERT_EQ(app->Village().Plots[7], K::Fence);
       },
       false},
      {"another building removed",
       [this] {
         // Still offered, but now for the Pagoda: a second removal takes the place of the first,
         // as the checks on plots 0 and 3 show below.
         ClickPlot(0);
         ClickOn("Remove it");
         ASSERT_FALSE(app->Village().Plots[0].has_value());
       },
       true},
      {"a game opened and left",
       [this] {
         app->Play(*app->Games[0]);
         Frame();
         app->Leave();
         Frame();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    StartAndRemoveThePond();
    c.Between();
    EXPECT_EQ(Drew(Frame(), "Put it back"), c.Offered);
    // Not the fixture's Before: this is the village after the step in between, and it must stay
    // exactly so if there is nothing to put back.
    const VillageState before = app->Village();
    headless::HoldKey(KEY_LEFT_CONTROL);
    Press(KEY_Z);
    headless::ReleaseKey(KEY_LEFT_CONTROL);
    if (!c.Offered) {
      EXPECT_EQ(app->Village(), before) << "Ctrl+Z puts nothing back";
    } else if (std::string(c.Name) == "another building removed") {
      EXPECT_EQ(app->Village().Plots[0], K::Pagoda) << "the last removal comes back";
      EXPECT_FALSE(app->Village().Plots[3].has_value()) << "the one before stays removed";
    } else {
      // Opening and closing the settings changed nothing, so the pond's return gives the very
      // village from before its removal.
      EXPECT_EQ(app->Village(), Before);
    }
    app.reset();
  }
}

TEST_F(VillageTest, AChosenTabPutsTheRingIntoItsListAndABuildTakesItOffTheNewBuilding) {
  Start([](SaveData& data) {
    data.Village.Resources.Add(ResourceBag::Of({{R::Bamboo, 9}, {R::Stone, 9}, {R::Water, 9}}).Counts);
  });
  // Parks the mouse in a bottom corner, away from the tabs, cards and plots, so that the ring
  // alone decides what is chosen.
  headless::SetMousePosition({5, 995});
  Frame();
  Press(KEY_TAB);  // the keyboard focus shows
  // False as well when there is no ring at all, so a ring that vanished cannot pass for one in the
  // right place.
  const auto ringOn = [&](Rectangle area) {
    return app->Gui->ScanArea() && Gui::SameArea(*app->Gui->ScanArea(), area);
  };
  // Only this first place is set by hand. From here on each Enter has to move the ring to where
  // the next step needs it: tab, card, plot and back to the list.
  app->Gui->MoveScan(VillageScene::TabArea(Tab::Amenities), 0);
  Frame();
  Press(KEY_ENTER);
  ASSERT_EQ(Village().Tab, Tab::Amenities);
  const int cards = static_cast<int>(VillageScene::TabBuildings(Tab::Amenities).size());
  EXPECT_TRUE(ringOn(VillageScene::BuildingCardArea(0, cards))) << "into the list, on the first it can build";
  Frame();
  Press(KEY_ENTER);
  ASSERT_TRUE(Village().Placing.has_value());
  EXPECT_TRUE(ringOn(VillageScene::PlotArea(0)));
  Frame();
  Press(KEY_ENTER);
  ASSERT_TRUE(app->Village().Plots[0].has_value());
  EXPECT_FALSE(ringOn(VillageScene::PlotArea(0))) << "not one press from removing what was just built";
  EXPECT_TRUE(ringOn(VillageScene::BuildingCardArea(0, cards))) << "back in the list";
}

TEST_F(VillageTest, ArrowsGoAlongARowOrAColumnBeforeAnother) {
  Start([](SaveData& data) {
    data.Village.Resources.Add(ResourceBag::Of({{R::Bamboo, 9}, {R::Stone, 9}, {R::Water, 9}}).Counts);
    Build(data, K::Fence, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  });
  Village().Tab = Tab::Amenities;
  Frame();
  // A copy, so the indices stay good for the whole table. Focus::Neighbour is asked directly and
  // the ring itself never moves.
  const std::vector<Rectangle> targets = app->Gui->Targets();
  const int cards = static_cast<int>(VillageScene::TabBuildings(Tab::Amenities).size());
  const Rectangle card3 = VillageScene::BuildingCardArea(3, cards);
  struct Case {
    Rectangle From;
    FocusMove Move;
    Rectangle To;
  };
  using V = VillageScene;
  // The plots stand in three rows of six, so Down adds 6: from 7 to 13. Plot 5 ends the first row,
  // so Right leaves the plots for the card level with it.
  const Case cases[] = {
      {V::PlotArea(0), FocusMove::Right, V::PlotArea(1)},
      {V::PlotArea(1), FocusMove::Left, V::PlotArea(0)},
      {V::PlotArea(6), FocusMove::Up, V::PlotArea(0)},
      {V::PlotArea(7), FocusMove::Down, V::PlotArea(13)},
      {V::PlotArea(5), FocusMove::Right, card3},  // along its row into the list
      {V::TabArea(Tab::Games), FocusMove::Right, V::TabArea(Tab::Amenities)},
      {V::TabArea(Tab::Landmarks), FocusMove::Left, V::TabArea(Tab::Amenities)},
      {V::TabArea(Tab::Games), FocusMove::Down, V::BuildingCardArea(0, cards)},
  };
  const auto index = [&](Rectangle area) {
    const auto at = std::find_if(targets.begin(), targets.end(), [&](Rectangle t) { return Gui::SameArea(t, area); });
    EXPECT_NE(at, targets.end()) << area.x << "," << area.y;
    return static_cast<int>(at - targets.begin());
  };
  for (const Case& c : cases) {
    // A negative answer would turn into a huge index in the cast, and at() then throws instead of
    // reading outside the list.
    const Rectangle to = targets.at(static_cast<std::size_t>(Focus::Neighbour(targets, index(c.From), c.Move)));
    EXPECT_TRUE(Gui::SameArea(to, c.To)) << c.From.x << "," << c.From.y << " " << static_cast<int>(c.Move)
                                         << " went to " << to.x << "," << to.y;
  }
}

// A player on one switch at a 5 s step who presses 0.2 s after the ring has
// left what they want, every time: they build what they meant, where they
// meant, and quit, and nothing else happens.
TEST_F(VillageTest, OneSwitchAtFiveSecondsWithEveryPressLateBuildsAndQuitsAsMeant) {
  Start(
      [](SaveData& data) {
        data.Settings.OneButton = ScanSpeed::Slow;
        data.Settings.Dwell = 5;
        data.Village.Resources.Add(ResourceBag::Of({{R::Bamboo, 9}, {R::Stone, 9}, {R::Water, 9}}).Counts);
        // This Fence lies on the ring's way to plot 4. A late press credited to the wrong plot
        // could open its remove dialog, which the checks below rule out.
        Build(data, K::Fence, {2});
      },
      1);
  headless::SetMousePosition({5, 995});
  // Frames of 0.05 s make the 0.2 s delay about four frames long, fine enough to place a press
  // just after a step.
  headless::SetFrameStep(0.05);
  Gui& gui = *app->Gui;
  const auto ringOn = [&](Rectangle area) { return gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), area); };
  // Waits for the ring to come to the area and leave it, then presses 0.2 s late.
  const auto chooseLate = [&](Rectangle area, const char* what) {
    SCOPED_TRACE(what);
    // A limit in the Gui's own time, not real time: 300 s is 60 steps of 5 s, after which the ring
    // is taken to have missed the target.
    const float until = gui.Time() + 300;
    while (!ringOn(area) && gui.Time() < until) Frame();
    ASSERT_TRUE(ringOn(area)) << "the ring never came";
    while (ringOn(area)) Frame();
    // By now the ring stands on the next target. The press that follows is expected to count for
    // the one it has just left.
    const float left = gui.Time();
    while (gui.Time() < left + 0.2f) Frame();
    Press(KEY_SPACE);
    Frame();
  };
  const int cards = static_cast<int>(VillageScene::TabBuildings(Tab::Amenities).size());
  chooseLate(VillageScene::TabArea(Tab::Amenities), "the Amenities tab");
  ASSERT_EQ(Village().Tab, Tab::Amenities);
  chooseLate(VillageScene::BuildingCardArea(0, cards), "the first building");
  ASSERT_EQ(Village().Placing, VillageScene::TabBuildings(Tab::Amenities).front()->Kind);
  chooseLate(VillageScene::PlotArea(4), "the fifth plot");
  EXPECT_EQ(app->Village().Plots[4], VillageScene::TabBuildings(Tab::Amenities).front()->Kind);
  // Any other building would mean that a late press had landed on a plot nobody meant.
  for (int plot = 0; plot < VillageState::PlotCount; ++plot) {
    if (plot == 2 || plot == 4) continue;
    EXPECT_FALSE(app->Village().Plots[static_cast<std::size_t>(plot)]) << plot;
  }
  EXPECT_EQ(app->Village().Plots[2], K::Fence) << "the fence it passed on the way is still there";
  EXPECT_FALSE(gui.Dialog().has_value()) << "no remove dialog";

  chooseLate(Header::SettingsButton, "the header's Settings");
  ASSERT_TRUE(gui.Dialog().has_value());
  ASSERT_EQ(gui.Dialog()->Title, "Settings");
  Frame();
  // Takes the dialog's button number i to be target number i, so it holds only while the dialog's
  // buttons come first among the targets and in the same order. A missing label fails the test and
  // gives an empty area.
  const auto row = [&](std::string_view label) {
    for (std::size_t i = 0; i < gui.Dialog()->Buttons.size(); ++i)
      if (gui.Dialog()->Buttons[i].Label == label) return gui.Targets().at(i);
    ADD_FAILURE() << "no row " << label;
    return Rectangle{};
  };
  chooseLate(row("Save and quit"), "Save and quit");
  // The first choice only opens a question, so a single press cannot end the game.
  EXPECT_FALSE(app->QuitRequested);
  ASSERT_TRUE(gui.Dialog().has_value());
  ASSERT_EQ(gui.Dialog()->Title, "Save and quit?");
  Frame();
  // The same label, but looked up again, since the second dialog has its own buttons and places.
  chooseLate(row("Save and quit"), "Save and quit, once more");
  EXPECT_TRUE(app->QuitRequested);
}

}  // namespace
}  // namespace apptest
