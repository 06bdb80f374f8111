// Opens a real window (run under Xvfb with Mesa's software OpenGL), draws a
// known scene and checks the pixels read back from the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include "Fixtures.h"
#include "OutsideResize.h"
#include "platform/Desktop.h"
#include "platform/Layer.h"
#include "platform/raylib.h"

namespace {

constexpr Color Background{240, 235, 220, 255};
constexpr Color Fill{200, 60, 60, 255};
constexpr Color Band{40, 60, 160, 255};
constexpr Color Ink{0, 0, 0, 255};
constexpr Color Quarters[4] = {{220, 40, 40, 255}, {40, 200, 80, 255}, {40, 80, 220, 255}, {240, 200, 40, 255}};

// Whether whoever runs the tests set Mesa's LP_NUM_THREADS (read before the first window sets it).
const bool ThreadsSetOutside = std::getenv("LP_NUM_THREADS") != nullptr;

// The rendering threads Mesa's software driver started in this process.
int SoftwareDriverThreadsRunning() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with("llvmpipe-")) ++count;
  }
  return count;
}

// A texture of the given pixels, through the same PNG path as the game's pictures.
Texture2D LoadPictureOf(int width, int height, const std::vector<Color>& pixels) {
  const std::vector<unsigned char> png = fixtures::MakePng(width, height, pixels);
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  const Texture2D texture = LoadTextureFromImage(image);
  UnloadImage(image);
  return texture;
}

class Screen {
 public:
  explicit Screen(Image image) : image_(image) {}
  ~Screen() { UnloadImage(image_); }
  Screen(Screen&& other) noexcept : image_(std::exchange(other.image_, Image{})) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  Color At(int x, int y) const { return static_cast<const Color*>(image_.data)[y * image_.width + x]; }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  Image image_;
};

bool Near(Color a, Color b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const Screen& screen, int x, int y, Color expected) {
  const Color c = screen.At(x, y);
  if (Near(c, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " is " << int{c.r} << " " << int{c.g} << " "
                                       << int{c.b} << ", expected " << int{expected.r} << " " << int{expected.g} << " "
                                       << int{expected.b};
}

// One window for every test: the connection to the display is made once.
class RealWindow : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    SetConfigFlags(FLAG_MSAA_4X_HINT);
    SetWindowAppId("hollowmere-test");
    InitWindow(800, 600, "platform window test");
  }
  static void TearDownTestSuite() { CloseWindow(); }

 protected:
  void SetUp() override { ASSERT_TRUE(IsWindowReady()) << GetWindowInitError(); }
};

TEST_F(RealWindow, DrawsTheSceneWhereTheHeadlessGeometrySaysItIs) {
  ASSERT_EQ(GetScreenWidth(), 800);

  const Font font = fixtures::LoadGameFont(fixtures::RegularFontPath());
  const Texture2D texture = LoadPictureOf(2, 2, {std::begin(Quarters), std::end(Quarters)});
  ASSERT_NE(texture.id, 0u);

  const char* text = "Hollowmere";
  const Vector2 textAt{420, 420};
  const float size = 40;
  BeginDrawing();
  ClearBackground(Background);
  DrawRectangleRounded({50, 50, 300, 200}, 0.4f, 12, Fill);              // corner radius 40
  DrawRectangleRoundedLinesEx({50, 320, 300, 200}, 0.3f, 12, 12, Band);  // radius 30, band outside
  DrawTexturePro(texture, {0, 0, 2, 2}, {500, 50, 200, 200}, {}, 0, {255, 255, 255, 255});
  DrawTextEx(font, text, textAt, size, size * 0.02f, Ink);
  const Screen screen(LoadImageFromScreen());
  EndDrawing();
  EXPECT_EQ(GetDrawCallCount(), 3);  // shapes, the texture, then the text

  ASSERT_EQ(screen.Width(), 800);
  ASSERT_EQ(screen.Height(), 600);
  EXPECT_TRUE(PixelIs(screen, 200, 150, Fill));         // inside the shape
  EXPECT_TRUE(PixelIs(screen, 53, 53, Background));     // in the cut corner
  EXPECT_TRUE(PixelIs(screen, 62, 62, Fill));           // just inside the arc
  EXPECT_TRUE(PixelIs(screen, 44, 420, Band));          // the band left of the outlined rectangle
  EXPECT_TRUE(PixelIs(screen, 200, 314, Band));         // and above it
  EXPECT_TRUE(PixelIs(screen, 56, 420, Background));    // inside the outline is untouched
  EXPECT_TRUE(PixelIs(screen, 36, 420, Background));    // beyond the band too
  EXPECT_TRUE(PixelIs(screen, 550, 100, Quarters[0]));  // the texture, upright and unmirrored
  EXPECT_TRUE(PixelIs(screen, 650, 100, Quarters[1]));
  EXPECT_TRUE(PixelIs(screen, 550, 200, Quarters[2]));
  EXPECT_TRUE(PixelIs(screen, 650, 200, Quarters[3]));

  // Every text pixel lies in the measured box (1 px of antialiasing allowed) and the box has ink.
  const Vector2 box = MeasureTextEx(font, text, size, size * 0.02f);
  int inked = 0;
  for (int y = 380; y < 500; ++y) {
    for (int x = 400; x < 800; ++x) {
      if (Near(screen.At(x, y), Background, 8)) continue;
      const bool inside =
          x >= textAt.x - 1 && x <= textAt.x + box.x + 1 && y >= textAt.y - 1 && y <= textAt.y + box.y + 1;
      EXPECT_TRUE(inside) << "text pixel outside the measured box at " << x << ", " << y;
      if (!inside) return;
      ++inked;
    }
  }
  EXPECT_GT(inked, 200);

  UnloadTexture(texture);
  UnloadFont(font);
}

// The window's back end keeps the only copy of the glyph atlas once it is
// uploaded: a font baked after another reads the first one's glyphs back from
// the texture, and the first font still writes the same pixels.
TEST_F(RealWindow, AFontBakedLaterKeepsTheGlyphsOfTheFirst) {
  const Font regular = fixtures::LoadGameFont(fixtures::RegularFontPath());
  const auto drawn = [&] {
    BeginDrawing();
    ClearBackground(Background);
    DrawTextEx(regular, "Hollowmere", {40, 40}, 40, 0.8f, Ink);
    Image image = LoadImageFromScreen();
    EndDrawing();
    std::vector<unsigned char> pixels(static_cast<const unsigned char*>(image.data),
                                      static_cast<const unsigned char*>(image.data) + image.width * image.height * 4);
    UnloadImage(image);
    return pixels;
  };
  const std::vector<unsigned char> before = drawn();
  const Font bold = fixtures::LoadGameFont(fixtures::BoldFontPath());
  const std::vector<unsigned char> after = drawn();
  EXPECT_EQ(after, before);
  EXPECT_NE(std::count(before.begin(), before.end(), 0), 0) << "the text has ink";
  UnloadFont(bold);
  UnloadFont(regular);
}

// A frame of more shapes and pictures than one draw call holds, twice, so that
// the stream's buffers fill up and get fresh storage: every quad still lands
// where it was drawn, in its exact colour, with the last ones of each frame too.
TEST_F(RealWindow, DrawsEveryQuadOfFramesLargerThanTheStreamBuffers) {
  const Texture2D texture = LoadPictureOf(1, 1, {Quarters[1]});
  ASSERT_NE(texture.id, 0u);

  // 200 x 150 cells of 4 x 4 pixels: a shape in each (over three batches' worth of
  // vertices in one run), and in the last rows a picture over every seventh cell.
  constexpr int Columns = 200, Rows = 150, Cell = 4, PictureRows = 10;
  const auto pictureAt = [](int column, int row) {
    return row >= Rows - PictureRows && (row * Columns + column) % 7 == 0;
  };
  const auto colourOf = [](int column, int row) { return (column + row) % 2 ? Fill : Band; };
  for (int frame = 0; frame < 3; ++frame) {
    BeginDrawing();
    ClearBackground(Background);
    for (int row = 0; row < Rows; ++row) {
      for (int column = 0; column < Columns; ++column) {
        const Rectangle cell{static_cast<float>(column * Cell), static_cast<float>(row * Cell), Cell, Cell};
        DrawRectangleRec(cell, colourOf(column, row));
        if (pictureAt(column, row)) DrawTexturePro(texture, {0, 0, 1, 1}, cell, {}, 0, {255, 255, 255, 255});
      }
    }
    const Screen screen(LoadImageFromScreen());
    EndDrawing();
    EXPECT_GT(GetDrawCallCount(), 2 * Columns * PictureRows / 7);
    for (int row : {0, Rows / 2, Rows - 1}) {
      for (int column : {0, 1, Columns / 2, Columns - 2, Columns - 1}) {
        const Color expected = pictureAt(column, row) ? Quarters[1] : colourOf(column, row);
        // The middle and the corners: an edge on the pixel grid stays sharp.
        for (auto [dx, dy] : {std::pair{Cell / 2, Cell / 2}, std::pair{0, 0}, std::pair{Cell - 1, Cell - 1}}) {
          const Color c = screen.At(column * Cell + dx, row * Cell + dy);
          EXPECT_TRUE(c.r == expected.r && c.g == expected.g && c.b == expected.b)
              << "frame " << frame << ", cell " << column << ", " << row << " at " << dx << ", " << dy << " is "
              << int{c.r} << " " << int{c.g} << " " << int{c.b};
        }
      }
    }
  }
  UnloadTexture(texture);
}

// Smoothed edges: a pixel an edge crosses gets the share of the shape that
// covers it, and a translucent shape blends once everywhere inside, its
// triangles and its edge band never overlapping.
TEST_F(RealWindow, SmoothsShapeEdgesByTheCoveredShareOfEachPixel) {
  constexpr Color Black{0, 0, 0, 255}, White{255, 255, 255, 255}, HalfBlack{0, 0, 0, 128};
  BeginDrawing();
  ClearBackground(White);
  DrawRectangleRec({100.5f, 20, 99.5f, 40}, Black);  // left edge through the middle of column 100
  DrawCircleV({100, 200}, 60, HalfBlack);
  const Screen screen(LoadImageFromScreen());
  EndDrawing();
  EXPECT_TRUE(PixelIs(screen, 99, 40, White));
  EXPECT_TRUE(PixelIs(screen, 100, 40, {128, 128, 128, 255}));  // half covered
  EXPECT_TRUE(PixelIs(screen, 101, 40, Black));
  EXPECT_TRUE(PixelIs(screen, 199, 40, Black));  // the right edge on the grid stays sharp
  EXPECT_TRUE(PixelIs(screen, 200, 40, White));
  for (Vector2 inside : {Vector2{100, 200}, Vector2{140, 230}, Vector2{62, 190}, Vector2{100, 145}})
    EXPECT_TRUE(PixelIs(screen, static_cast<int>(inside.x), static_cast<int>(inside.y), {127, 127, 127, 255}))
        << inside.x << ", " << inside.y;
  EXPECT_TRUE(PixelIs(screen, 100, 138, White));  // beyond the edge band
}

// Pixels of two pictures of the same size that differ.
int Differing(const Screen& a, const Screen& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height() + 1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const Color p = a.At(x, y), q = b.At(x, y);
      count += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return count;
}

// A scene of shapes that change (a translucent circle, a ring drawn as an
// outline, a line of text) over each kind of backdrop: the bare clear colour,
// an opaque panel, a translucent panel and a picture.
class ChangingScene {
 public:
  struct State {
    float CircleX = 40, RingX = 20, Fade = 1;
    const char* Text = "Hollowmere";
    bool PanelOnTop = false;
    Color Ring{40, 60, 160, 255};
  };

  ChangingScene()
      : font_(fixtures::LoadGameFont(fixtures::RegularFontPath())),
        texture_(LoadPictureOf(2, 2, {std::begin(Quarters), std::end(Quarters)})) {}
  ~ChangingScene() {
    UnloadTexture(texture_);
    UnloadFont(font_);
  }
  ChangingScene(const ChangingScene&) = delete;
  ChangingScene& operator=(const ChangingScene&) = delete;

  // Draws and presents one frame; returns the kept picture as the frame left it.
  Screen Draw(const State& state, Color clear = Background) const {
    BeginDrawing();
    ClearBackground(clear);
    constexpr Rectangle Areas[4] = {{20, 20, 370, 270}, {410, 20, 370, 270}, {20, 310, 370, 270}, {410, 310, 370, 270}};
    DrawRectangleRec(Areas[1], {210, 200, 170, 255});
    DrawRectangleRounded(Areas[2], 0.1f, 8, {40, 120, 90, 110});
    DrawTexturePro(texture_, {0, 0, 2, 2}, Areas[3], {}, 0, {255, 255, 255, 255});
    for (const Rectangle& area : Areas) {
      const auto panel = [&] {
        DrawRectangleRounded({area.x + 120.5f, area.y + 150.25f, 200, 90}, 0.3f, 8, {40, 60, 160, 150});
      };
      if (!state.PanelOnTop) panel();
      DrawCircleV({area.x + state.CircleX + 60, area.y + 180}, 50, ColorAlpha({200, 60, 60, 180}, state.Fade));
      if (state.PanelOnTop) panel();
      DrawRectangleRoundedLinesEx({area.x + state.RingX, area.y + 20, 140, 50}, 0.4f, 8, 4, state.Ring);
      DrawTextEx(font_, state.Text, {area.x + 20, area.y + 90}, 36, 1, ColorAlpha(Ink, state.Fade));
    }
    Screen kept(LoadImageFromScreen());
    EndDrawing();
    return kept;
  }
  // The same frame drawn whole: after a frame of another clear colour.
  Screen DrawWhole(const State& state) const {
    Draw(state, Ink);
    return Draw(state);
  }

 private:
  Font font_;
  Texture2D texture_;
};

// A frame drawn over the last one's picture, redrawn only where it changed,
// has exactly the pixels of the same frame drawn whole, in the kept picture
// and in the window, after each kind of change and after a run of them (a
// ring stepping across every backdrop leaves no trace behind).
TEST_F(RealWindow, AFrameRedrawnWhereItChangedHasThePixelsOfAFullRedraw) {
  const ChangingScene scene;
  using State = ChangingScene::State;
  struct Change {
    std::string Name;
    std::function<void(State&)> Apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](State&) {}},
      {"a translucent circle moves by a fraction of a pixel", [](State& s) { s.CircleX += 0.4f; }},
      {"a translucent circle moves far", [](State& s) { s.CircleX += 170; }},
      {"the ring steps on", [](State& s) { s.RingX += 90; }},
      {"the ring changes colour", [](State& s) { s.Ring = Fill; }},
      {"the text changes", [](State& s) { s.Text = "Hollowmere!"; }},
      {"the text and the circle fade", [](State& s) { s.Fade = 0.5f; }},
      {"two translucent shapes swap places in the drawing order", [](State& s) { s.PanelOnTop = true; }},
  };
  for (const Change& change : changes) {
    scene.Draw(State{});
    State next;
    change.Apply(next);
    const Screen partial = scene.Draw(next);
    const Screen shown(LoadImageFromWindow());
    const Screen full = scene.DrawWhole(next);
    EXPECT_EQ(Differing(partial, full), 0) << change.Name;
    EXPECT_EQ(Differing(shown, full), 0) << change.Name << ", in the window";
  }
  // Every change in turn, each frame drawn and presented in part over the one before.
  scene.Draw(State{});
  State stepping;
  for (const Change& change : changes) {
    change.Apply(stepping);
    scene.Draw(stepping);
  }
  const Screen shown(LoadImageFromWindow());
  const Screen full = scene.DrawWhole(stepping);
  EXPECT_EQ(Differing(shown, full), 0) << "the window after every change in turn";
}

// The partial redraw is on: a small change redraws and presents a small part
// of the window, and a frame like the last reaches the driver with no draw
// call and presents nothing.
TEST_F(RealWindow, ASmallChangeRedrawsAndPresentsOnlyWhatChanged) {
  const ChangingScene scene;
  ChangingScene::State state;
  for (int i = 0; i < 4; ++i) scene.Draw(state);  // the window shown and exposed, the frame kept
  const platform::RedrawReport same = GetLastFrameRedraw();
  EXPECT_EQ(same.DriverDrawCalls, 0);
  EXPECT_EQ(same.RedrawnPixels, 0);
  EXPECT_EQ(same.PresentedPixels, 0);
  EXPECT_GT(GetDrawCallCount(), 0);  // the layer did draw it

  state.Ring = Fill;
  scene.Draw(state);
  const platform::RedrawReport small = GetLastFrameRedraw();
  const long long window = static_cast<long long>(GetScreenWidth()) * GetScreenHeight();
  EXPECT_FALSE(small.DrawnWhole);
  EXPECT_GT(small.RedrawnPixels, 0);
  EXPECT_LT(small.RedrawnPixels, window / 5);
  EXPECT_GT(small.DriverDrawCalls, 0);
  // Mesa's software OpenGL under Xvfb can present part of a window.
  EXPECT_TRUE(small.PresentedInPart);
  EXPECT_GE(small.PresentedPixels, small.RedrawnPixels);
  EXPECT_LT(small.PresentedPixels, window / 5);

  scene.Draw(state, Ink);
  const platform::RedrawReport other = GetLastFrameRedraw();
  EXPECT_TRUE(other.DrawnWhole);
  EXPECT_EQ(other.RedrawnPixels, window);
  EXPECT_EQ(other.PresentedPixels, window);
}

// A window given a new size draws its next frame whole and at the new size,
// even when the frame is the same as the last: the kept picture had the old
// size. The window shows all of that frame.
TEST_F(RealWindow, AFrameAfterAResizeIsDrawnWhole) {
  const auto draw = [](Color clear) {
    BeginDrawing();
    ClearBackground(clear);
    DrawRectangleRounded({40.5f, 40.5f, 300, 200}, 0.2f, 8, Fill);
    DrawCircleV({420, 300}, 90, {40, 60, 160, 200});
    EndDrawing();
    return Screen(LoadImageFromScreen());
  };
  draw(Background);
  SetWindowSize(960, 720);
  for (int i = 0; i < 100 && GetScreenWidth() != 960; ++i) draw(Background);
  ASSERT_EQ(GetScreenWidth(), 960);
  const Screen resized = draw(Background);
  const Screen shown(LoadImageFromWindow());
  draw(Ink);
  const Screen full = draw(Background);
  ASSERT_EQ(resized.Width(), 960);
  ASSERT_EQ(full.Width(), 960);
  EXPECT_EQ(Differing(resized, full), 0);
  ASSERT_EQ(shown.Width(), 960);
  EXPECT_EQ(Differing(shown, full), 0) << "in the window";
  SetWindowSize(800, 600);
  for (int i = 0; i < 100 && GetScreenWidth() != 800; ++i) draw(Background);
  ASSERT_EQ(GetScreenWidth(), 800);
}

// A window resized by someone else (a window manager, the player's drag) has its new size in
// the frames after: the back end keeps the size between two event polls, never longer.
TEST_F(RealWindow, AResizeFromOutsideIsSeenInTheFramesAfter) {
  const auto resizeTo = [](int width, int height) {
    if (!fixtures::ResizeFromOutside("platform window test", width, height)) return false;
    for (int i = 0; i < 200 && GetScreenWidth() != width; ++i) {
      BeginDrawing();
      ClearBackground(Background);
      EndDrawing();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  };
  ASSERT_TRUE(resizeTo(880, 640)) << "no window of that title on the display";
  EXPECT_EQ(GetScreenWidth(), 880);
  EXPECT_EQ(GetScreenHeight(), 640);
  BeginDrawing();
  ClearBackground(Background);
  EndDrawing();
  EXPECT_EQ(Screen(LoadImageFromScreen()).Width(), 880) << "the frame is drawn at the new size";
  ASSERT_TRUE(resizeTo(800, 600));
  EXPECT_EQ(GetScreenWidth(), 800);
}

// A frame that saw only the mouse moving needs no second frame, whatever it
// changed on screen for the move (pixels, the cursor's shape): it drew that
// already. Any other event in the frame, with the move or alone, does.
TEST_F(RealWindow, AFrameThatSawOnlyTheMouseMovingIsTold) {
  const ChangingScene scene;
  using State = ChangingScene::State;
  struct Case {
    std::string Name;
    std::function<void()> Event;
    std::function<void(State&)> Change;
    bool NewCursor;
    bool OnlyThePointer;
  };
  float x = 10;
  const auto move = [&] { platform::Layer().Input.MoveMouse({x += 7, 30}); };
  const std::vector<Case> cases = {
      {"the mouse moves", move, [](State&) {}, false, true},
      {"the mouse moves and the ring lights up", move, [](State& s) { s.Ring = Fill; }, false, true},
      {"the mouse moves onto something clickable", move, [](State&) {}, true, true},
      {"the mouse moves and a key is pressed",
       [&] {
         move();
         platform::Layer().Input.Press(KEY_A);
       },
       [](State&) {}, false, false},
      {"a key is pressed", [] { platform::Layer().Input.Press(KEY_A); }, [](State&) {}, false, false},
      {"the window is exposed", [] { platform::Layer().Input.Notice(); }, [](State&) {}, false, false},
  };
  for (const Case& test : cases) {
    SetMouseCursor(MOUSE_CURSOR_DEFAULT);
    for (int i = 0; i < 3; ++i) scene.Draw(State{});
    test.Event();
    State state;
    test.Change(state);
    if (test.NewCursor) SetMouseCursor(MOUSE_CURSOR_POINTING_HAND);
    scene.Draw(state);
    EXPECT_TRUE(LastFrameHadEvents()) << test.Name;
    EXPECT_EQ(LastFrameOnlyMovedThePointer(), test.OnlyThePointer) << test.Name;
  }
  SetMouseCursor(MOUSE_CURSOR_DEFAULT);
}

// The driver reads its thread count when the window's context is made: asked
// any later, it runs one thread a core.
TEST_F(RealWindow, TheSoftwareDriverRunsTheThreadsChosenForIt) {
  const int running = SoftwareDriverThreadsRunning();
  if (running == 0) GTEST_SKIP() << "not Mesa's software driver";
  if (ThreadsSetOutside) GTEST_SKIP() << "LP_NUM_THREADS was set outside";
  cpu_set_t cores;
  CPU_ZERO(&cores);
  ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
  // The test display (1600 x 1000) is small enough for fewer threads.
  EXPECT_EQ(running, std::min(CPU_COUNT(&cores), 4));
}

// HOLLOWMERE_FULL_REDRAW=1 switches the partial redraw and present off, for
// drivers that misbehave: every frame is drawn and presented whole, with the
// same pixels.
class FullRedrawWindow : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    setenv("HOLLOWMERE_FULL_REDRAW", "1", 1);
    InitWindow(800, 600, "platform window test, full redraw");
    unsetenv("HOLLOWMERE_FULL_REDRAW");
  }
  static void TearDownTestSuite() { CloseWindow(); }

 protected:
  void SetUp() override { ASSERT_TRUE(IsWindowReady()) << GetWindowInitError(); }
};

TEST_F(FullRedrawWindow, DrawsAndPresentsEveryFrameWhole) {
  const ChangingScene scene;
  ChangingScene::State state;
  scene.Draw(state);
  state.Ring = Fill;
  const Screen drawn = scene.Draw(state);
  const platform::RedrawReport report = GetLastFrameRedraw();
  const long long window = static_cast<long long>(GetScreenWidth()) * GetScreenHeight();
  EXPECT_TRUE(report.DrawnWhole);
  EXPECT_EQ(report.RedrawnPixels, window);
  EXPECT_FALSE(report.PresentedInPart);
  EXPECT_EQ(report.PresentedPixels, window);
  const Screen shown(LoadImageFromWindow());
  const Screen full = scene.DrawWhole(state);
  EXPECT_EQ(Differing(drawn, full), 0);
  EXPECT_EQ(Differing(shown, full), 0);
}

}  // namespace
