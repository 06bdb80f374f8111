// The application: the header's rank text, and the games on the meadow and
// on the Games tab, opened and left again.
#include <gtest/gtest.h>

#include "app/tests/AppFixture.h"
#include "village/SaveFormat.h"

namespace apptest {
namespace {

using shelltest::Drew;
using K = BuildingKind;

// The cases pin the sum behind the text: a Pagoda brings 12 beauty, so three make 36, and Town at
// 80 then needs 44 more. Town is the last rank, so its text ends after the beauty.
TEST_F(AppTest, RankTextNamesTheNextRankUnlessAtTheTop) {
  const std::tuple<int, std::vector<int>, const char*> cases[] = {
      {0, {}, "Hamlet with 0 beauty. Village needs 30 more."},
      {1, {0, 1, 2}, "Village with 36 beauty. Town needs 44 more."},
      {2, {0, 1, 2, 3, 4, 5, 6, 7}, "Town with 96 beauty."},
  };
  for (const auto& [rank, pagodas, text] : cases) {
    Start([&](SaveData& data) {
      data.Village.Rank = rank;
      for (int plot : pagodas) data.Village.Plots[static_cast<std::size_t>(plot)] = K::Pagoda;
    });
    EXPECT_EQ(app->RankText(), text);
    EXPECT_TRUE(Drew(headless::LastFrame(), text));
    // Launch builds the new App before the assignment would destroy the old one. Without this
    // reset two applications would be alive at once on the same save path.
    app.reset();
  }
}

TEST_F(AppTest, HousesAndCardsAreLaidOutForTheGamesThereAre) {
  Start({}, 3);
  const headless::Frame& frame = headless::LastFrame();
  // The houses share a strip 940 wide that starts at x 52. With three, each slot is 313.33 wide,
  // so the first middle is 52 + 156.67 = 208.67 and the left edge is 110 less: 98.67.
  const float houses[] = {98.67f, 412, 725.33f};
  for (int i = 0; i < 3; ++i) {
    const Rectangle house = VillageScene::HouseArea(i, 3);
    EXPECT_NEAR(house.x, houses[i], 0.01f);
    EXPECT_FLOAT_EQ(house.y, 282);
    EXPECT_FLOAT_EQ(house.width, 220);
    EXPECT_FLOAT_EQ(VillageScene::GameCardArea(i, 3).y, 300 + static_cast<float>(i) * 117);
  }
  EXPECT_TRUE(Drew(frame, "Jadestack"));
  EXPECT_TRUE(Drew(frame, "Quadrille"));
  // A lone house keeps its width of 220 and stands in the middle of the strip: 52 + 470 - 110 =
  // 412.
  const Rectangle lone = VillageScene::HouseArea(0, 1);
  EXPECT_FLOAT_EQ(lone.width, 220);
  EXPECT_FLOAT_EQ(lone.x, 470 + 52 - 110);
}

TEST_F(AppTest, AHouseOrACardOpensItsGameAndLeavingComesBackToAFreshVillage) {
  Start({}, 3);
  const Rectangle house = VillageScene::HouseArea(1, 3);
  ClickAt({house.x + house.width / 2, house.y + house.height / 2});
  ASSERT_EQ(app->Game, games[1]);
  EXPECT_EQ(app->Scene, games[1]->Scene);

  games[1]->Board = nlohmann::ordered_json{{"Turn", 2}};
  // The game leaves from inside its own frame, so the scene is replaced while that scene is still
  // running.
  games[1]->Scene->OnFrame = [&](Gui&) { app->Leave(); };
  Frame();
  EXPECT_EQ(app->Game, nullptr);
  EXPECT_EQ(Village().Tab, Tab::Games);
  EXPECT_EQ(Village().Message, WelcomeMessage);
  EXPECT_TRUE(app->HasUnfinishedRound(*games[1]));
  const headless::Frame& back = Frame();
  EXPECT_TRUE(Drew(back, "Continue"));

  const Rectangle card = VillageScene::GameCardArea(2, 3);
  ClickAt({card.x + 200, card.y + card.height / 2});
  EXPECT_EQ(app->Game, games[2]);
}

TEST_F(AppTest, ContinueOpensTheSavedBoard) {
  // The board is filed under the game's key, which must match the first name the fixture gives the
  // fake game.
  Start([](SaveData& data) { data.Games["jadestack"] = nlohmann::ordered_json{{"Board", "kept"}}; }, 3);
  ClickOn("Continue");
  ASSERT_EQ(app->Game, games[0]);
  EXPECT_EQ(games[0]->OpenedWith, nlohmann::ordered_json({{"Board", "kept"}}));
}

TEST_F(AppTest, TheHeadersSettingsButtonOpensTheSettings) {
  Start();
  ClickOn("Settings");
  Frame();
  ASSERT_TRUE(app->Gui->Dialog().has_value());
  EXPECT_EQ(app->Gui->Dialog()->Title, "Settings");
}

}  // namespace
}  // namespace apptest
