// Every card of every tab and every one-button target of every screen lies on
// the canvas at every text size, with the installed games and the whole catalogue:
// a building or a game added to a full column must not fall off the bottom.
#include <string>

#include <gtest/gtest.h>

#include "app/tests/AppFixture.h"
#include "village/Buildings.h"
#include "village/Ranks.h"

namespace {

bool OnCanvas(Rectangle r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= Gui::CanvasWidth && r.y + r.height <= Gui::CanvasHeight;
}

std::string Describe(Rectangle r) {
  return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "}";
}

class Layout : public apptest::AppTest, public ::testing::WithParamInterface<TextSize> {
 protected:
  // The program with its installed games on a village at the top rank that can
  // afford everything (so that every building card is a target), one-button play on.
  void SetUp() override {
    StartInstalled([this](SaveData& data) {
      data.Settings.TextSize = GetParam();
      data.Settings.OneButton = ScanSpeed::Slow;
      data.Village.Rank = static_cast<int>(Ranks::All().size()) - 1;
      for (Resource kind : AllMembers<Resource>()) data.Village.Resources.Add(kind, 999);
    });
  }

  // Runs a frame and checks every one-button target it registered.
  void ExpectTargetsOnCanvas(const std::string& screen) {
    app->Frame();
    EXPECT_FALSE(app->Gui->Targets().empty()) << screen << " offers one-button play nothing";
    for (const Rectangle& target : app->Gui->Targets())
      EXPECT_TRUE(OnCanvas(target)) << screen << ": target " << Describe(target) << " is off the canvas";
  }
};

TEST_P(Layout, EveryCardOfEveryTabLiesOnTheCanvas) {
  const int installed = static_cast<int>(app->Games.size());
  for (int i = 0; i < installed; ++i) {
    EXPECT_TRUE(OnCanvas(VillageScene::GameCardArea(i, installed))) << "game card " << i;
    EXPECT_TRUE(OnCanvas(VillageScene::HouseArea(i, installed))) << "house " << i;
  }
  for (Tab tab : {Tab::Amenities, Tab::Landmarks}) {
    const int cards = static_cast<int>(VillageScene::TabBuildings(tab).size());
    EXPECT_GT(cards, 0);
    for (int i = 0; i < cards; ++i)
      EXPECT_TRUE(OnCanvas(VillageScene::BuildingCardArea(i, cards))) << "building card " << i << " of " << cards;
  }
  // A column twice as long as today's still fits.
  const int many = 2 * static_cast<int>(Buildings::All().size());
  EXPECT_TRUE(OnCanvas(VillageScene::BuildingCardArea(many - 1, many)));
  EXPECT_TRUE(OnCanvas(VillageScene::GameCardArea(many - 1, many)));
}

TEST_P(Layout, EveryTargetOfEveryScreenLiesOnTheCanvas) {
  for (Tab tab : {Tab::Games, Tab::Amenities, Tab::Landmarks}) {
    Village().Tab = tab;
    ExpectTargetsOnCanvas("the village tab " + std::to_string(static_cast<int>(tab)));
  }
  app->OpenSettings();
  ExpectTargetsOnCanvas("the settings dialog");
  app->Gui->DropDialog();
  const std::shared_ptr<IScene> village = app->Scene;
  app->OpenRecords();
  ExpectTargetsOnCanvas("the records screen");
  app->Scene = village;

  // Each game's first screen, and the board behind it where a click leads there.
  const std::pair<std::string, std::string> next[] = {
      {"jadestack", ""}, {"pairfinder", "Play"}, {"quadrille", "Play Poker Hands"}};
  for (const auto& [key, button] : next) {
    for (const auto& game : app->Games) {
      if (game->Key() != key) continue;
      app->Play(*game);
      ExpectTargetsOnCanvas(key);
      if (!button.empty()) {
        ASSERT_TRUE(shelltest::ClickText(button)) << key << " drew no " << button;
        app->Frame();
        ExpectTargetsOnCanvas(key + " after " + button);
      }
      app->Leave();
      app->Frame();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, Layout, ::testing::ValuesIn(AllMembers<TextSize>()),
                         [](const ::testing::TestParamInfo<TextSize>& size) {
                           return std::string(MemberName(size.param));
                         });

}  // namespace
