/*
 * Checks the window's size, position, clock and start-up against a headless backend whose monitor,
 * time and failures the tests set. Tests on the Window fixture begin with an open window, while
 * the WindowStart tests set up the backend, then open and close the window themselves. Backend
 * settings such as a lost display must be made before InitWindow, since they act on the opening.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

class Window : public fixtures::HeadlessWindow {};

TEST_F(Window, OpensCentredOnTheMonitor) {
  EXPECT_EQ(GetScreenWidth(), 1600);
  EXPECT_EQ(GetScreenHeight(), 1000);
  // Centring leaves (1920 - 1600) / 2 = 160 on each side.
  EXPECT_EQ(GetWindowPosition().x, 160);
  EXPECT_EQ(GetWindowPosition().y, 40);
  EXPECT_EQ(GetMonitorWidth(GetCurrentMonitor()), 1920);
  EXPECT_EQ(GetMonitorWidth(1), 0);  // no such monitor
  EXPECT_EQ(GetMonitorHeight(-1), 0);
}

TEST_F(Window, BorderlessCoversTheMonitorAndRestoresTheWindowedState) {
  // The monitor starts at x 1920 rather than 0, so a borderless window placed at the desktop's
  // origin would fail.
  headless::SetMonitor(2560, 1440, 1920, 0);
  SetWindowPosition(2000, 100);
  SetWindowSize(1280, 800);
  // The second pass starts from a maximized window and relies on the first having restored the
  // windowed state.
  for (bool maximized : {false, true}) {
    if (maximized) MaximizeWindow();
    const Vector2 before = GetWindowPosition();
    const int width = GetScreenWidth(), height = GetScreenHeight();

    ToggleBorderlessWindowed();
    EXPECT_EQ(GetScreenWidth(), 2560);
    EXPECT_EQ(GetScreenHeight(), 1440);
    EXPECT_EQ(GetWindowPosition().x, 1920);
    EXPECT_FALSE(headless::Window().Decorated);
    EXPECT_TRUE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));

    ToggleBorderlessWindowed();
    EXPECT_EQ(GetScreenWidth(), width) << maximized;
    EXPECT_EQ(GetScreenHeight(), height) << maximized;
    EXPECT_EQ(GetWindowPosition().x, before.x) << maximized;
    EXPECT_EQ(GetWindowPosition().y, before.y) << maximized;
    EXPECT_EQ(IsWindowMaximized(), maximized);
    EXPECT_TRUE(headless::Window().Decorated);
    EXPECT_FALSE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
  }
}

TEST_F(Window, MinimumSizeHoldsForProgramAndUser) {
  SetWindowMinSize(960, 600);
  // Each axis is held on its own: the width rises from 800 to 960, while 700 is above the minimum
  // height and stays.
  SetWindowSize(800, 700);
  EXPECT_EQ(GetScreenWidth(), 960);
  EXPECT_EQ(GetScreenHeight(), 700);
  // This stands for a resize by the user, which must meet the same minimum.
  headless::SetScreenSize(100, 100);
  EXPECT_EQ(GetScreenWidth(), 960);
  EXPECT_EQ(GetScreenHeight(), 600);
}

TEST_F(Window, ClockCountsFromOpeningAndFrameTimeIsTheLastFrame) {
  EXPECT_EQ(GetTime(), 0.0);
  BeginDrawing();
  EndDrawing();
  EXPECT_NEAR(GetTime(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(GetFrameTime(), 1.0 / 60, 1e-6);
  headless::SetFrameStep(0.1);
  // Time that passes between frames counts towards the next one: 0.25 + 0.1 = 0.35.
  headless::AdvanceClock(0.25);
  BeginDrawing();
  EndDrawing();
  EXPECT_NEAR(GetTime(), 1.0 / 60 + 0.35, 1e-9);
  EXPECT_NEAR(GetFrameTime(), 0.35, 1e-6);
}

TEST(WindowStart, NoDisplayIsTriedOnceMoreBeforeGivingUp) {
  headless::Use(800, 600);
  // The number is how many openings fail. One is absorbed by the retry inside InitWindow; two use
  // up both attempts.
  headless::LoseDisplay(1);
  InitWindow(800, 600, "x");
  EXPECT_TRUE(IsWindowReady()) << GetWindowInitError();
  CloseWindow();

  headless::Use(800, 600);
  headless::LoseDisplay(2);
  InitWindow(800, 600, "x");
  EXPECT_FALSE(IsWindowReady());
  EXPECT_STREQ(GetWindowInitError(), "no display could be opened (headless)");
  headless::Use(800, 600);
  InitWindow(800, 600, "x");
  EXPECT_TRUE(IsWindowReady()) << "a third open is a new start";
  CloseWindow();
}

TEST(WindowStart, AFailedStartLeavesNoWindowAndSaysWhy) {
  headless::Use(800, 600);
  headless::FailNextInit("no display");
  InitWindow(800, 600, "x");
  EXPECT_FALSE(IsWindowReady());
  EXPECT_STREQ(GetWindowInitError(), "no display");
  // Everything stays callable without a window.
  BeginDrawing();
  DrawRectangleRec({0, 0, 10, 10}, {255, 0, 0, 255});
  EndDrawing();
  // True without a window, so a loop that runs until this is set ends at once.
  EXPECT_TRUE(WindowShouldClose());
  EXPECT_EQ(GetScreenWidth(), 0);
  EXPECT_EQ(LoadTextureFromImage({}).id, 0u);
  CloseWindow();

  InitWindow(800, 600, "x");  // the failure was for one start only
  EXPECT_TRUE(IsWindowReady());
  // A successful start also clears the earlier error text.
  EXPECT_STREQ(GetWindowInitError(), "");
  CloseWindow();
}

}  // namespace
