// Pairfinder in a real game window with a save file: what the players chose and
// a round left in the middle are both there after a restart.
#include <gtest/gtest.h>

#include <memory>

#include "assets/PairfinderAssets.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MenuScene.h"
#include "pairfinder/screens/PairfinderGame.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/tests/TestWindow.h"

namespace {

using namespace pairfinder;

class PairfinderHosting : public shelltest::WindowTest {
 protected:
  void Open() {
    ::Settings plain;
    plain.Maximized = false;
    plain.WindowWidth = 1600;
    plain.WindowHeight = 1000;
    SaveSettings(plain);
    Restart();
    Window->Play(*Game);
    Frame();
  }
  // Opens the window on the save file, as at the program's start, with the real card pictures.
  void Restart() {
    Game.reset();
    Window.reset();
    headless::Use(1600, 1000);
    headless::SetMonitor(2560, 1440);
    Window = std::make_unique<shelltest::TestWindow>(
        SaveStore(SavePath), std::vector<AssetSource>{PairfinderAssets(), shelltest::WindowPictures().Source(),
                                                      uitest::ShellFiles().Source()});
    Game = std::make_unique<PairfinderGame>(Window->Random);
  }
  const headless::Frame& Frame() {
    Window->Frame();
    return headless::LastFrame();
  }
  void ClickOn(std::string_view label) {
    ASSERT_TRUE(shelltest::ClickText(label)) << label;
    Frame();
  }
  void ClickIn(Rectangle area) {
    headless::SetMousePosition({area.x + area.width / 2, area.y + area.height / 2});
    headless::PressMouseButton(MOUSE_BUTTON_LEFT);
    Frame();
  }
  IScene* Inner() { return Game->Table->Scene.get(); }

  std::unique_ptr<shelltest::TestWindow> Window;
  std::unique_ptr<PairfinderGame> Game;
};

TEST_F(PairfinderHosting, TheSetupAndAnUnfinishedRoundOutliveARestart) {
  Open();
  ASSERT_NE(dynamic_cast<MenuScene*>(Inner()), nullptr);
  ClickIn(MenuScene::ModeArea(static_cast<int>(PlayMode::TakingTurns)));
  ClickOn("Words");
  ClickOn("Play");
  Frame();  // the play screen's first frame
  auto* play = dynamic_cast<MemoryScene*>(Inner());
  ASSERT_NE(play, nullptr);
  ClickOn("I'm ready");  // a new setup looks at the cards first
  ClickIn(play->CardRect(5));
  const MemoryRound left = *play->Round;
  ASSERT_EQ(left.Open, std::vector<int>{5});
  headless::PressKey(KEY_ESCAPE);  // to the menu
  Frame();
  headless::PressKey(KEY_ESCAPE);  // to the village
  Frame();
  ASSERT_EQ(Window->Game, nullptr);

  Restart();
  ASSERT_TRUE(Window->HasUnfinishedRound(*Game));
  Window->Play(*Game);
  Frame();
  play = dynamic_cast<MemoryScene*>(Inner());
  ASSERT_NE(play, nullptr) << "an unfinished round opens on its cards";
  EXPECT_EQ(*play->Round, left);
  EXPECT_EQ(Game->Table->Setup.Mode, PlayMode::TakingTurns);
  EXPECT_EQ(Game->Table->Setup.Face, CardFace::Words);

  play->ConfirmEnd(*Window->Gui);
  Frame();
  ClickOn("End the game");
  Frame();  // the summary's first frame
  ClickOn("Visit the village");
  EXPECT_FALSE(Window->HasUnfinishedRound(*Game)) << "a finished round is not offered again";
  EXPECT_EQ(Window->Data().Village.SeasonsPlayed, 1) << "ending the round moved the calendar on";
}

}  // namespace
