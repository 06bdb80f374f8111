// Start-up, window placement, full screen and the frame loop of the game window.
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "ui/AssetMissing.h"
#include "ui/tests/TestWindow.h"
#include "village/SaveFormat.h"

namespace shelltest {
namespace {

// Drives the game window on the headless back end, from opening to the save it writes on closing.
// The tests write settings to the save path, start a window that reads them, script keys or
// resizes, run frames by hand or through Run(), and then compare the recorded window state, the
// save file and the notice. Order matters throughout: settings must be saved before the window
// starts, and events must be queued before the frame that should see them. The last tests cover
// the notice texts, the release of a game's pictures and the season text.
struct PlacementCase {
  const char* Name;
  bool Fullscreen, Maximized;
  int Width, Height;  // saved window size
  // MonitorX is the desktop x of the monitor's left edge, so 1920 stands for a second monitor to
  // the right of a 1920 wide one.
  int MonitorWidth, MonitorHeight, MonitorX;
  headless::WindowInfo Expected;  // only X, Y, Width, Height, Maximized, Decorated are compared
  friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.Name; }
};

// WindowTest already brings the test fixture base, so only the parameter interface is added here.
class Placement : public WindowTest, public ::testing::WithParamInterface<PlacementCase> {};

// The settings go to disk first because the window takes its mode and size from the save while it
// opens. The state is read before any frame runs, so placement has to be finished by the end of
// start-up.
TEST_P(Placement, OpensAsSavedAndFitsTheMonitor) {
  const PlacementCase& c = GetParam();
  ::Settings settings;
  settings.Fullscreen = c.Fullscreen;
  settings.Maximized = c.Maximized;
  settings.WindowWidth = c.Width;
  settings.WindowHeight = c.Height;
  SaveSettings(settings);
  auto window = Start(c.Width, c.Height, c.MonitorWidth, c.MonitorHeight, c.MonitorX);
  const headless::WindowInfo info = headless::Window();
  EXPECT_EQ(info.X, c.Expected.X);
  EXPECT_EQ(info.Y, c.Expected.Y);
  EXPECT_EQ(info.Width, c.Expected.Width);
  EXPECT_EQ(info.Height, c.Expected.Height);
  EXPECT_EQ(info.Maximized, c.Expected.Maximized);
  EXPECT_EQ(info.Decorated, c.Expected.Decorated);
}

// The defaults describe an ordinary decorated window, so a row names the flags only where it
// expects something else.
headless::WindowInfo At(int x, int y, int width, int height, bool maximized = false, bool decorated = true) {
  headless::WindowInfo info;
  info.X = x, info.Y = y, info.Width = width, info.Height = height;
  info.Maximized = maximized, info.Decorated = decorated;
  return info;
}

// The limit is 90% of the monitor's width and 85% of its height: 1920 x 1080 gives 1728 x 918,
// centred at (1920 - 1728) / 2 = 96 and (1080 - 918) / 2 = 81. A monitor starting at 1920 adds
// that to x, giving 2016. One side over its limit resizes both: 1600 x 1000 is too tall for 918,
// so the width becomes 1728 as well. On 2560 x 1440 the same size is below the limits and is only
// centred, at 480 and 220. When both flags are saved, full screen wins over maximized.
INSTANTIATE_TEST_SUITE_P(
    Window, Placement,
    ::testing::Values(
        PlacementCase{"NewSaveFitsThenMaximizes", false, true, 1280, 800, 1920, 1080, 0, At(0, 0, 1920, 1080, true)},
        PlacementCase{"TooLargeShrinksAndCentres", false, false, 3000, 2000, 1920, 1080, 0, At(96, 81, 1728, 918)},
        PlacementCase{"CentresOnAMonitorToTheRight", false, false, 3000, 2000, 1920, 1080, 1920,
                      At(2016, 81, 1728, 918)},
        PlacementCase{"JustTooTallShrinks", false, false, 1600, 1000, 1920, 1080, 0, At(96, 81, 1728, 918)},
        PlacementCase{"ComfortableSizeStays", false, false, 1600, 1000, 2560, 1440, 0, At(480, 220, 1600, 1000)},
        PlacementCase{"FullScreenCoversTheMonitor", true, true, 1280, 800, 1920, 1080, 0,
                      At(0, 0, 1920, 1080, false, false)}),
    [](const auto& param) { return std::string(param.param.Name); });

// The requested size is checked rather than the final one, so a bad number has to be corrected
// before the window is asked for, not by a later resize.
TEST_F(WindowTest, ASavedSizeOutOfRangeIsBroughtIntoRangeBeforeTheWindowOpens) {
  struct Case {
    int Width, Height;  // saved
    int ExpectedWidth, ExpectedHeight;
  };
  // Huge values, up to the largest int, come down to the monitor's limit of 1728 x 918. A zero or
  // negative side discards the pair for the default 1280 x 800, even when the other side is valid,
  // as in -1 by 800. A positive size that is merely too small, 300 x 200, rises to the minimum 960
  // x 600.
  for (const Case c : {Case{65535, 65535, 1728, 918}, Case{2147483647, 2147483647, 1728, 918}, Case{0, 0, 1280, 800},
                       Case{-1, 800, 1280, 800}, Case{300, 200, 960, 600}}) {
    ::Settings settings;
    settings.Maximized = false;
    settings.WindowWidth = c.Width;
    settings.WindowHeight = c.Height;
    SaveSettings(settings);
    auto window = Start(1280, 800, 1920, 1080, 0);
    EXPECT_EQ(headless::Window().RequestedWidth, c.ExpectedWidth) << c.Width << " by " << c.Height;
    EXPECT_EQ(headless::Window().RequestedHeight, c.ExpectedHeight) << c.Width << " by " << c.Height;
  }
}

// The two comfort settings must reach the Gui during start-up, as no frame runs before the checks:
// ExtraLarge becomes a scale of 1.3 and Medium a scan step of 1.6 seconds.
TEST_F(WindowTest, OpensWithTitleIconMinimumSizeAndTheSavedTextSettings) {
  ::Settings settings;
  settings.TextSize = TextSize::ExtraLarge;
  settings.OneButton = ScanSpeed::Medium;
  settings.Maximized = false;
  SaveSettings(settings);
  auto window = Start(1280, 800);
  const headless::WindowInfo info = headless::Window();
  EXPECT_EQ(info.Title, "Test");
  EXPECT_GT(info.IconWidth, 0);
  EXPECT_EQ(info.MinWidth, 960);
  EXPECT_EQ(info.MinHeight, 600);
  EXPECT_FLOAT_EQ(window->Gui->Scale(), 1.3f);
  EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), 1.6f);
  // The minimum also holds after opening: asking for 400 x 300 yields 960 x 600.
  SetWindowSize(400, 300);
  EXPECT_EQ(GetScreenWidth(), 960);
  EXPECT_EQ(GetScreenHeight(), 600);
}

// Both failures must leave the constructor as exceptions with no window open behind them. The
// first comes from the back end and carries its reason after a fixed prefix; the second comes from
// a picture set that lacks the icon.
TEST_F(WindowTest, StartUpFailuresAreReportedAsErrors) {
  headless::Use(1280, 800);
  headless::FailNextInit("no display");
  try {
    TestWindow window(SaveStore(SavePath), {WindowPictures().Source(), uitest::ShellFiles().Source()});
    FAIL() << "the window opened";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Cannot open the game window: no display");
  }
  EXPECT_FALSE(IsWindowReady());

  headless::Use(1280, 800);
  uitest::PictureSet noIcon;
  noIcon.AddPicture("Images/other.png");
  EXPECT_THROW(TestWindow(SaveStore(SavePath), {noIcon.Source(), uitest::ShellFiles().Source()}), AssetMissing);
  EXPECT_FALSE(IsWindowReady());
}

// Only the pictures are supplied, without the shell files. An object whose constructor throws
// never gets its own destructor run, so closing the window has to happen during the unwinding
// itself.
TEST_F(WindowTest, MissingFontClosesTheWindowItOpened) {
  headless::Use(1280, 800);
  EXPECT_THROW(TestWindow(SaveStore(SavePath), {WindowPictures().Source()}), AssetMissing);
  EXPECT_FALSE(IsWindowReady());
}

// A single Frame() call must handle the key, switch the mode, draw at the new size and write the
// save. The zoom shows the order: 1440 pixels over 1000 canvas units is 1.44, which a frame laid
// out before the switch would not have.
TEST_F(WindowTest, F11TogglesFullScreenBeforeTheFrameDrawsAndSavesIt) {
  auto window = StartPlain();
  headless::PressKey(KEY_F11);
  window->Frame();
  EXPECT_TRUE(window->Data().Settings.Fullscreen);
  EXPECT_FALSE(headless::Window().Decorated);
  // The whole frame already ran on the 2560 x 1440 monitor.
  EXPECT_FLOAT_EQ(window->Gui->Camera().zoom, 1.44f);
  // The flag is already down because the same frame wrote the file, which is read back next.
  EXPECT_FALSE(window->SaveDue);
  std::optional<SaveData> saved = SaveFormat::Read(ReadText(SavePath));
  // The assertion ends the test on an unreadable save, since the lines after it dereference the
  // optional.
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Settings.Fullscreen);
  EXPECT_EQ(saved->Settings.WindowWidth, 1600);  // the windowed size survives full screen

  headless::PressKey(KEY_F11);
  window->Frame();
  EXPECT_FALSE(window->Data().Settings.Fullscreen);
  EXPECT_EQ(GetScreenWidth(), 1600);
  EXPECT_EQ(GetScreenHeight(), 1000);
}

// Default settings open maximized, which the assertion confirms before the keys are tried. Full
// screen drops the maximized state for a while, so the window has to remember it to restore it on
// the second press.
TEST_F(WindowTest, F11TwiceInAMaximizedWindowReturnsToIt) {
  SaveSettings(::Settings{});
  auto window = Start(1280, 800, 1920, 1080);
  ASSERT_TRUE(IsWindowMaximized());
  headless::PressKey(KEY_F11);
  window->Frame();
  EXPECT_FALSE(IsWindowMaximized());
  headless::PressKey(KEY_F11);
  window->Frame();
  EXPECT_TRUE(IsWindowMaximized());
  EXPECT_TRUE(window->Data().Settings.Maximized);
  EXPECT_EQ(window->Data().Settings.WindowWidth, 1280);  // a maximized size is never stored
}

TEST_F(WindowTest, EscapeDoesNotCloseAndQuittingEndsTheLoopAfterThatFrame) {
  auto window = StartPlain();
  // Removing the file first means that its existence at the end can only come from the save on
  // exit.
  std::filesystem::remove(SavePath);
  headless::PressKey(KEY_ESCAPE);
  window->Village->OnFrame = [&](Gui& gui) {
    gui.Animate();  // frames keep coming
    // Frames already counts the frame being drawn, so the request is made during the third one. A
    // final count of 3 shows that this frame finishes and no fourth begins; Escape closing the
    // window would have ended the loop earlier.
    if (window->Village->Frames == 3) window->QuitRequested = true;
  };
  window->Run();
  EXPECT_EQ(window->Village->Frames, 3);
  EXPECT_TRUE(std::filesystem::exists(SavePath)) << "the exit saves even when nothing changed";
}

// The close request is queued before Run(), so no frame is drawn. The new size must therefore be
// picked up on the way out and not depend on a frame having seen it.
TEST_F(WindowTest, ClosingTheWindowRemembersItsSizeAndSaves) {
  auto window = StartPlain();
  std::filesystem::remove(SavePath);
  headless::SetScreenSize(1500, 900);  // the player resized the window
  headless::RequestClose();
  window->Run();
  EXPECT_EQ(window->Village->Frames, 0);
  std::optional<SaveData> saved = SaveFormat::Read(ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Settings.WindowWidth, 1500);
  EXPECT_EQ(saved->Settings.WindowHeight, 900);
  EXPECT_FALSE(saved->Settings.Maximized);
}

TEST_F(WindowTest, AFailedWriteIsToldUnderTheScreenUntilASaveSucceeds) {
  auto window = StartPlain();
  window->Frame();
  EXPECT_EQ(window->Gui->Footer(), 0) << "nothing to tell: the canvas has the whole window";
  std::filesystem::remove(SavePath);
  // A folder with something in it takes the file's place, so the write fails. The file has to be
  // removed first, because a directory cannot be created over it.
  std::filesystem::create_directories(SavePath / "in the way");
  window->SaveDue = true;
  window->Frame();
  EXPECT_FALSE(window->SaveDue) << "nothing pending: the next change tries again";
  const std::string told = window->Notice.Text();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(told.rfind("Your progress can't be saved right now: ", 0), 0u) << told;
  // The notice is set by the save in the previous frame; this further frame lays out and draws the
  // line.
  window->Frame();
  EXPECT_GT(window->Gui->Footer(), 0);
  EXPECT_NE(headless::LastFrame().AllText().find(told), std::string::npos);
  // The canvas shrinks to leave the line its room below the 1000 canvas units.
  EXPECT_LT(window->Gui->Camera().zoom, 1.0f);
  // Canvas and footer together must fit the 1000 pixel window. A footer of 40 units, for example,
  // allows a zoom of at most 1000 / 1040, about 0.96. The extra half pixel allows for rounding.
  EXPECT_LE((Gui::CanvasHeight + window->Gui->Footer()) * window->Gui->Camera().zoom, 1000.5f);

  // The folder is not empty, so a plain remove would fail. With the path free again, the next due
  // save succeeds and clears the notice.
  std::filesystem::remove_all(SavePath);
  window->SaveDue = true;
  window->Frame();
  EXPECT_EQ(window->Notice.Text(), "");
  EXPECT_TRUE(SaveFormat::Read(ReadText(SavePath)).has_value());
}

// Here the folder exists before start-up, unlike in the test above, so loading reports it. A save
// that falls due later must neither replace the folder nor clear the notice.
TEST_F(WindowTest, AFolderAtTheSavePathIsLeftAloneAndTheNoticeStaysAllRun) {
  std::filesystem::create_directories(SavePath / "mine");
  auto window = Start(1600, 1000);
  EXPECT_EQ(window->Notice.Text(), SaveNotice::ForStart(LoadOutcome::FolderInTheWay, SavePath));
  EXPECT_NE(window->Notice.Text().find(SavePath.string()), std::string::npos);
  window->SaveDue = true;
  window->Frame();
  window->Frame();
  EXPECT_NE(headless::LastFrame().AllText().find("is a folder"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(SavePath / "mine"));
  // The one entry is the folder at the save path itself; a temporary or set-aside file would make
  // the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path), {}), 1) << "nothing written beside it";
}

// These functions only build text from an outcome and a path, so no window is needed. An empty
// string means there is nothing to tell. The old file is named only when it was really set aside,
// with the suffix that matches the reason.
TEST(SaveNoticeText, SaysWhatHappenedAndWhereTheOldFileIs) {
  EXPECT_EQ(SaveNotice::ForStart(LoadOutcome::SetAsideBroken, "/home/a/save.json"),
            "Your old save could not be read. It is kept as save.json.broken, next to the new one.");
  EXPECT_EQ(SaveNotice::ForStart(LoadOutcome::SetAsideUnreadable, "/home/a/save.json"),
            "Your old save could not be opened. It is kept as save.json.unreadable, next to the new one.");
  EXPECT_EQ(SaveNotice::ForSave(SaveFailure::DiskFull),
            "Your progress can't be saved right now: the disk is full. The game will keep trying.");
  EXPECT_EQ(SaveNotice::ForStart(LoadOutcome::Read, "/home/a/save.json"), "");
  EXPECT_NE(SaveNotice::ForStart(LoadOutcome::ReadFromNewer, "/home/a/save.json").find("a newer version"),
            std::string::npos);
  const std::string kept = SaveNotice::ForStart(LoadOutcome::KeptInPlace, "/home/a/save.json");
  EXPECT_EQ(kept.find(".broken"), std::string::npos) << "nothing was set aside: " << kept;
  EXPECT_EQ(SaveNotice::ForSave(SaveFailure::NotThisRun), "") << "the start's notice already says so";
}

// Leaving takes two frames. Leave() runs while the game's scene is drawing, so Game is cleared in
// that frame but the pictures stay until the village has drawn once. Then LeftGame is cleared and
// the Pairfinder picture goes, while the picture under buildings stays loaded.
TEST_F(WindowTest, LeavingAGameReleasesItsPicturesAfterTheNextFrame) {
  auto window = StartPlain();
  FakeGame game;
  window->Play(game);
  window->Assets->Picture("Images/Pairfinder/table.png");
  window->Assets->Picture("Images/buildings/Fence.png");
  game.Scene->OnFrame = [&](Gui&) { window->Leave(); };
  window->Frame();
  EXPECT_EQ(window->Game, nullptr);
  EXPECT_TRUE(window->Assets->Pictures.contains("Images/Pairfinder/table.png")) << "kept until the village drew";
  window->Frame();
  EXPECT_EQ(window->LeftGame, nullptr);
  EXPECT_FALSE(window->Assets->Pictures.contains("Images/Pairfinder/table.png"));
  EXPECT_TRUE(window->Assets->Pictures.contains("Images/buildings/Fence.png"));
}

// The village starts the same game again in the very frame after which its pictures would be
// released. Play() has to cancel that pending release, or the running game would lose pictures it
// is using.
TEST_F(WindowTest, AGameOpenedAgainAtOnceKeepsItsPictures) {
  auto window = StartPlain();
  FakeGame game;
  window->Play(game);
  game.Scene->OnFrame = [&](Gui&) { window->Leave(); };
  window->Frame();
  window->Village->OnFrame = [&](Gui&) { window->Play(game); };
  window->Assets->Picture("Images/Pairfinder/table.png");
  window->Frame();
  EXPECT_EQ(window->LeftGame, nullptr);
  EXPECT_TRUE(window->Assets->Pictures.contains("Images/Pairfinder/table.png"));
}

// Four seasons make a year and both counts start from 0 played: the season is the remainder by 4
// and the year the quotient plus 1. For 7 played, 7 % 4 = 3 is Winter and 7 / 4 + 1 = 2 is the
// year; 8 starts year 3 in Spring.
TEST_F(WindowTest, SeasonTextCountsSeasonsAndYears) {
  auto window = StartPlain();
  const std::pair<int, const char*> cases[] = {{0, "Spring, year 1"},
                                               {1, "Summer, year 1"},
                                               {5, "Summer, year 2"},
                                               {7, "Winter, year 2"},
                                               {8, "Spring, year 3"}};
  for (const auto& [played, text] : cases) {
    window->Data().Village.SeasonsPlayed = played;
    EXPECT_EQ(window->SeasonText(), text) << played;
  }
}

}  // namespace
}  // namespace shelltest
