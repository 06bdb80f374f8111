// The application on a headless 1600 x 1000 window (canvas units are pixels),
// with fake games and a save file in a throw-away folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/VillageScene.h"
#include "platform/Headless.h"
#include "ui/tests/ShellTesting.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace apptest {

using shelltest::FakeGame;

class AppTest : public ::testing::Test {
 protected:
  shelltest::TempFolder Folder;
  std::filesystem::path SavePath = Folder.Path / "save.json";
  std::unique_ptr<App> app;
  std::vector<FakeGame*> games;  // owned by the app, in its order

  // Writes a save that the prepare step may change, starts the app with that
  // many fake games (Jadestack, Pairfinder, Quadrille) and runs one frame.
  void Start(const std::function<void(SaveData&)>& prepare = {}, int gameCount = 0) {
    static const char* const names[][3] = {{"jadestack", "Jadestack", "Images/Jadestack/pavilion.png"},
                                           {"pairfinder", "Pairfinder", "Images/Pairfinder/house.png"},
                                           {"quadrille", "Quadrille", "Images/Quadrille/clubhouse.png"}};
    std::vector<GameFactory> factories;
    for (int i = 0; i < gameCount; ++i) {
      factories.push_back([this, i](std::mt19937&) {
        auto game = std::make_unique<FakeGame>(names[i][0], names[i][1], names[i][2]);
        games.push_back(game.get());
        return game;
      });
    }
    Launch(prepare, factories);
  }
  // The same with the installed games.
  void StartInstalled(const std::function<void(SaveData&)>& prepare) { Launch(prepare, App::InstalledGames()); }
  // Writes the save that the prepare step may change, starts the app with the games and runs one frame.
  void Launch(const std::function<void(SaveData&)>& prepare, const std::vector<GameFactory>& factories) {
    SaveData data;
    data.Settings.Maximized = false;
    data.Settings.WindowWidth = 1600;
    data.Settings.WindowHeight = 1000;
    if (prepare) prepare(data);
    ASSERT_TRUE(SaveStore(SavePath).Save(data));
    headless::Use(1600, 1000);
    headless::SetMonitor(2560, 1440);
    app = std::make_unique<App>(SaveStore(SavePath), factories);
    Frame();
  }

  // Runs one frame of the application and returns what it drew.
  const headless::Frame& Frame() {
    app->Frame();
    return headless::LastFrame();
  }
  // The current scene as the village screen (fails the test otherwise).
  VillageScene& Village() {
    auto* village = dynamic_cast<VillageScene*>(app->Scene.get());
    if (!village) throw std::runtime_error("the village is not the current scene");
    return *village;
  }
  // Clicks a canvas point in the next frame and runs it.
  const headless::Frame& ClickAt(Vector2 point) {
    headless::SetMousePosition(point);
    headless::PressMouseButton(MOUSE_BUTTON_LEFT);
    return Frame();
  }
  // Clicks the middle of a text the last frame drew, in the next frame.
  const headless::Frame& ClickOn(std::string_view text) {
    EXPECT_TRUE(shelltest::ClickText(text)) << "not drawn: " << text;
    return Frame();
  }
  // Clicks the middle of plot i.
  const headless::Frame& ClickPlot(int plot) {
    const Rectangle r = VillageScene::PlotArea(plot);
    return ClickAt({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Presses a key for the next frame and runs it.
  const headless::Frame& Press(int key) {
    headless::PressKey(key);
    return Frame();
  }
};

// Puts a building of the kind on each of the plots.
inline void Build(SaveData& data, BuildingKind kind, std::initializer_list<int> plots) {
  for (int plot : plots) data.Village.Plots[static_cast<std::size_t>(plot)] = kind;
}

}  // namespace apptest
