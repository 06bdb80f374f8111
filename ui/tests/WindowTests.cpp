// The demo scene drawn in a real window and read back as pixels: what a
// player would see of the theme, the buttons and the one-button ring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/Desktop.h"
#include "ui/GuiInternal.h"
#include "ui/Theme.h"
#include "ui/tests/DemoScene.h"
#include "ui/tests/GuiFixture.h"

namespace {

using uitest::DemoScene;

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no display: run under xvfb-run";
    InitWindow(1600, 1000, "ui window test");
    ASSERT_TRUE(IsWindowReady()) << GetWindowInitError();
    cache = std::make_unique<Assets>(AssetFiles{uitest::ShellFiles().Source()});
    gui = std::make_unique<Gui>(*cache, 1.0f, 1e6f);
    gui->ResetScan();
  }
  void TearDown() override {
    gui.reset();
    cache.reset();
    if (IsWindowReady()) CloseWindow();
  }

  // Draws the scene with the ring on a target and reads the picture before it is shown.
  ::Image Shoot() {
    gui->BeginFrame();
    scene.Frame(*gui);
    GuiInside::DrawScanRing(*gui);
    ::Image shot = LoadImageFromScreen();
    gui->EndFrame();
    return shot;
  }

  // The pixel at a canvas point (the window is as large as the canvas).
  static Color At(const ::Image& shot, float x, float y) {
    const auto* pixels = static_cast<const unsigned char*>(shot.data);
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) + static_cast<std::size_t>(x)) * 4;
    return Color{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  static void ExpectNear(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 3) << what;
    EXPECT_NEAR(actual.g, expected.g, 3) << what;
    EXPECT_NEAR(actual.b, expected.b, 3) << what;
  }

  std::unique_ptr<Assets> cache;
  std::unique_ptr<Gui> gui;
  DemoScene scene;
};

TEST_F(RealWindow, ThemeButtonsAndRingReachTheScreen) {
  Rectangle card = DemoScene::PictureCard(0, 0);
  gui->MoveScan(card, 0);
  UnloadImage(Shoot());  // the first frame registers the targets
  ::Image shot = Shoot();
  ASSERT_EQ(shot.width, 1600);

  ExpectNear(At(shot, 20, 990), Theme::Background, "the background");
  ExpectNear(At(shot, DemoScene::Primary.x + 20, DemoScene::Primary.y + 20), Theme::Accent, "a primary face");
  ExpectNear(At(shot, DemoScene::Plain.x + 20, DemoScene::Plain.y + 20), Theme::Paper, "a plain face");
  Color disabled = At(shot, DemoScene::Disabled.x + 20, DemoScene::Disabled.y + 20);
  EXPECT_GT(disabled.g, Theme::Accent.g + 40) << "the disabled face is see-through, lighter than the accent";
  ExpectNear(At(shot, DemoScene::Board.x + 20, DemoScene::Board.y + 300), Theme::Leaf, "the dark board");

  // Left of the card, on the dark board: blue from 7 to 13 units out, white from 13 to 19.
  float middle = card.y + card.height * 0.5f;
  ExpectNear(At(shot, card.x - 10, middle), Theme::Focus, "the inner ring");
  ExpectNear(At(shot, card.x - 16, middle), Theme::White, "the outer ring");
  ExpectNear(At(shot, card.x - 24, middle), Theme::Leaf, "outside the ring");

  // Some ink inside the plain button's label area: the text was drawn.
  bool ink = false;
  for (float x = DemoScene::Plain.x + 100; x < DemoScene::Plain.x + 320 && !ink; ++x) {
    Color c = At(shot, x, DemoScene::Plain.y + 38);
    ink = c.r < 120 && c.g < 120;
  }
  EXPECT_TRUE(ink);
  UnloadImage(shot);
}

}  // namespace
