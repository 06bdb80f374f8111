// Test support for anything drawn through Gui: a headless window, an asset cache
// over the real Atkinson Hyperlegible fonts and small made-up pictures, and a
// Gui over it. Screen tests derive from GuiFixture (or hold a TestUi) and drive
// whole frames with scripted input through platform/Headless.h:
//
//   class VillageScreenTest : public GuiFixture {};
//   TEST_F(VillageScreenTest, ...) {
//     ClickAt({800, 500});                     // canvas units; the window is 1600 x 1000
//     const headless::Frame& frame = RunFrame([&](Gui& gui) { screen.Frame(gui); });
//     EXPECT_NE(frame.AllText().find("Hamlet"), std::string::npos);
//   }
//
// Link hollowmere_ui_testing. Extra pictures a screen needs come in as a
// PictureSet handed to TestUi, or as the test's own AssetSource.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetSource.h"
#include "platform/Headless.h"
#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/Assets.h"
#include "ui/Gui.h"

namespace uitest {

// PNG bytes of a width x height picture filled with one colour.
std::vector<unsigned char> MakePng(int width, int height, Color colour);

// A 16-bit mono PCM WAV file of a quiet tone, `frames` samples long.
std::vector<unsigned char> MakeWave(int frames, unsigned sampleRate);

// Files made in memory, kept alive for as long as the set lives, and the
// AssetSource that lists them.
class PictureSet {
 public:
  // Adds a file with these bytes under the path.
  void Add(std::string path, std::vector<unsigned char> bytes);
  // Adds a small one-colour PNG under the path.
  void AddPicture(std::string path, Color colour = Color{200, 120, 60, 255});
  // The files as a source; valid until the set changes or is destroyed.
  AssetSource Source();

 private:
  struct Entry {
    std::string Path;
    std::vector<unsigned char> Bytes;
  };
  std::vector<std::unique_ptr<Entry>> Entries;  // stable addresses for the views
  std::vector<AssetFile> Files;
};

// The two fonts, read from the font package, under "Fonts/...", one small PNG
// per resource symbol under "Images/symbols/{Resource}.png", and a short tone
// for every sound of Sounds::Paths.
PictureSet& ShellFiles();

// A headless 1600 x 1000 window, the asset cache and a Gui (text scale 1,
// one-button play off). The extra sources come before the shell's files.
class TestUi {
 public:
  explicit TestUi(std::vector<AssetSource> extra = {});
  ~TestUi();
  TestUi(const TestUi&) = delete;
  TestUi& operator=(const TestUi&) = delete;

  // Runs one whole frame (BeginFrame, draw, EndFrame) and returns what it drew.
  const headless::Frame& RunFrame(const std::function<void(Gui&)>& draw);
  // Runs frames that draw nothing until the clock has advanced by the seconds.
  void Wait(float seconds, const std::function<void(Gui&)>& draw);
  // Puts the mouse on a canvas point (the window is as large as the canvas).
  static void MoveMouse(Vector2 canvas);
  // Puts the mouse on a canvas point and presses the left button for the next frame.
  static void ClickAt(Vector2 canvas);

  std::unique_ptr<::Assets> Cache;
  std::unique_ptr<::Gui> Ui;
};

}  // namespace uitest

// A gtest fixture around TestUi for tests that need only the shell's files.
class GuiFixture : public ::testing::Test {
 protected:
  uitest::TestUi Harness;
  Gui& gui = *Harness.Ui;
  Assets& assets = *Harness.Cache;

  const headless::Frame& RunFrame(const std::function<void(Gui&)>& draw) { return Harness.RunFrame(draw); }
  static void MoveMouse(Vector2 canvas) { uitest::TestUi::MoveMouse(canvas); }
  static void ClickAt(Vector2 canvas) { uitest::TestUi::ClickAt(canvas); }
};
