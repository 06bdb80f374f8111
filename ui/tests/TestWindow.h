// A game window over made-up pictures and the real fonts, headless, with a save
// file in a throw-away folder; its scene is a FakeScene.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "ui/GameWindow.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/ShellTesting.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace shelltest {

class TestWindow final : public GameWindow {
 public:
  TestWindow(SaveStore store, std::vector<AssetSource> sources)
      : GameWindow(std::move(store), "Test", "Images/icon.png", std::move(sources)),
        Village(std::make_shared<FakeScene>()) {
    Scene = Village;
  }
  void DrawHeader(::Gui&, std::string_view) override {}
  void Leave() override {
    KeepBoard();
    LeftGame = Game;
    Game = nullptr;
    Scene = Village;
  }
  std::shared_ptr<FakeScene> Village;
};

// The pictures a test window needs beyond the shell's fonts and symbols.
inline uitest::PictureSet& WindowPictures() {
  static uitest::PictureSet set = [] {
    uitest::PictureSet pictures;
    pictures.AddPicture("Images/icon.png");
    pictures.AddPicture("Images/Pairfinder/house.png");
    pictures.AddPicture("Images/Pairfinder/table.png");
    pictures.AddPicture("Images/buildings/Fence.png");
    return pictures;
  }();
  return set;
}

class WindowTest : public ::testing::Test {
 protected:
  TempFolder Folder;
  std::filesystem::path SavePath = Folder.Path / "save.json";

  // Writes a save file holding these settings and nothing else of note.
  void SaveSettings(const ::Settings& settings) {
    SaveData data;
    data.Settings = settings;
    ASSERT_TRUE(SaveStore(SavePath).Save(data));
  }

  // Opens the window headless on a monitor; the simulated window starts at the
  // given size (the headless back end ignores the size InitWindow asks for).
  std::unique_ptr<TestWindow> Start(int width, int height, int monitorWidth = 2560, int monitorHeight = 1440,
                                    int monitorX = 0) {
    headless::Use(width, height);
    headless::SetMonitor(monitorWidth, monitorHeight, monitorX, 0);
    return std::make_unique<TestWindow>(
        SaveStore(SavePath), std::vector<AssetSource>{WindowPictures().Source(), uitest::ShellFiles().Source()});
  }

  // Starts a 1600 x 1000 window (not maximized) on a large monitor.
  std::unique_ptr<TestWindow> StartPlain() {
    ::Settings settings;
    settings.Maximized = false;
    settings.WindowWidth = 1600;
    settings.WindowHeight = 1000;
    SaveSettings(settings);
    return Start(1600, 1000);
  }
};

}  // namespace shelltest
