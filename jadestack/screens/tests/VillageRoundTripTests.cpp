// Jadestack inside the whole program: opened from the village, played, left,
// and continued after the program was started again on the same save file.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/VillageScene.h"
#include "jadestack/core/LayoutChoice.h"
#include "jadestack/screens/JadestackGame.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/MahjongScene.h"
#include "platform/Headless.h"
#include "ui/tests/ShellTesting.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace jadestack {
namespace {

class VillageRoundTrip : public ::testing::Test {
 protected:
  shelltest::TempFolder Folder;
  std::filesystem::path SavePath = Folder.Path / "save.json";
  std::unique_ptr<App> app;

  void SetUp() override {
    SaveData data;
    data.Settings.Maximized = false;
    data.Settings.WindowWidth = 1600;
    data.Settings.WindowHeight = 1000;
    ASSERT_TRUE(SaveStore(SavePath).Save(data));
  }
  // Starts the program with its installed games on the save file.
  void Launch() {
    app.reset();
    headless::Use(1600, 1000);
    headless::SetMonitor(2560, 1440);
    app = std::make_unique<App>(SaveStore(SavePath));
    app->Frame();
  }
  // Jadestack's place among the installed games.
  std::size_t Index() const {
    for (std::size_t i = 0; i < app->Games.size(); ++i)
      if (app->Games[i]->Key() == "jadestack") return i;
    throw std::runtime_error("Jadestack is not installed");
  }
  JadestackGame& Game() { return dynamic_cast<JadestackGame&>(*app->Games.at(Index())); }
  // Jadestack's card on the village's Games tab.
  Rectangle Card() const {
    return VillageScene::GameCardArea(static_cast<int>(Index()), static_cast<int>(app->Games.size()));
  }
  // The label the last frame drew on Jadestack's card: "Play" or "Continue".
  std::string CardLabel() const {
    for (const char* label : {"Play", "Continue"})
      for (const headless::DrawCall& call : headless::LastFrame().OfKind(headless::DrawKind::Text))
        if (call.Text == label && CheckCollisionPointRec({call.Screen.x, call.Screen.y}, Card())) return label;
    return "";
  }
  void OpenFromTheVillage() {
    const Rectangle card = Card();
    headless::SetMousePosition({card.x + 200, card.y + card.height / 2});
    headless::PressMouseButton(MOUSE_BUTTON_LEFT);
    app->Frame();
  }
  // Chooses the layout at the index on the picker that a fresh board opens on.
  void PickLayout(int index) {
    const Rectangle card = LayoutPicker::CardArea(index);
    headless::SetMousePosition({card.x + card.width / 2, card.y + card.height / 2});
    headless::PressMouseButton(MOUSE_BUTTON_LEFT);
    app->Frame();
    app->Frame();
  }
  void ClickTile(int tile) {
    const Rectangle r = MahjongScene::TileRect(tile, *Game().Round->Board.Layout);
    headless::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
    headless::PressMouseButton(MOUSE_BUTTON_LEFT);
    app->Frame();
  }
};

TEST_F(VillageRoundTrip, AMatchPaysTheVillageAndTheBoardSurvivesARestart) {
  Launch();
  EXPECT_EQ(CardLabel(), "Play");
  OpenFromTheVillage();
  ASSERT_EQ(app->Game, &Game());
  EXPECT_FALSE(Game().Round);
  PickLayout(4);
  ASSERT_TRUE(Game().Round);
  const TileLayout& picked = TileLayout::All()[4];
  EXPECT_EQ(Game().Round->Board.Layout, &picked);
  EXPECT_EQ(app->Data().Choices["jadestack"], LayoutChoice::Write({&picked, false}));

  const std::optional<TilePair> pair = Game().Round->Board.FindPair();
  ASSERT_TRUE(pair);
  ClickTile(pair->First);
  ClickTile(pair->Second);
  ASSERT_EQ(Game().Round->History.size(), 1u);
  const ResourceBag gains = Game().Round->History.back().Gains;
  const MahjongBoard board = Game().Round->Board;
  EXPECT_EQ(app->Village().Resources, gains);

  headless::PressKey(KEY_ESCAPE);
  app->Frame();
  EXPECT_EQ(app->Game, nullptr);
  app->Frame();
  EXPECT_EQ(CardLabel(), "Continue");

  Launch();
  EXPECT_EQ(app->Village().Resources, gains);
  EXPECT_EQ(CardLabel(), "Continue");
  OpenFromTheVillage();
  ASSERT_EQ(app->Game, &Game());
  ASSERT_TRUE(Game().Round);
  EXPECT_EQ(Game().Round->Board, board);
  EXPECT_EQ(Game().Round->Board.Layout, &picked);
  EXPECT_EQ(Game().Round->History.size(), 1u);
}

}  // namespace
}  // namespace jadestack
