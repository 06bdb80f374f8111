// Opens a real window (run under Xvfb with Mesa's software OpenGL), draws a
// known scene and checks the pixels read back from the framebuffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

constexpr Color Background{240, 235, 220, 255};
constexpr Color Fill{200, 60, 60, 255};
constexpr Color Band{40, 60, 160, 255};
constexpr Color Ink{0, 0, 0, 255};
constexpr Color Quarters[4] = {{220, 40, 40, 255}, {40, 200, 80, 255}, {40, 80, 220, 255}, {240, 200, 40, 255}};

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

// A frame drawn over the last one's picture, redrawn only where it changed,
// has exactly the pixels of the same frame drawn in full: for each change
// from a first scene, the frame after it is read back, then drawn again
// after a frame of another colour (which makes the window draw it whole).
TEST_F(RealWindow, AFrameRedrawnWhereItChangedHasThePixelsOfAFullRedraw) {
  const Font font = fixtures::LoadGameFont(fixtures::RegularFontPath());
  const Texture2D texture = LoadPictureOf(2, 2, {std::begin(Quarters), std::end(Quarters)});
  ASSERT_NE(texture.id, 0u);

  struct Scene {
    float CircleX = 200, PictureX = 500, Fade = 1;
    const char* Text = "Hollowmere";
    bool PanelOnTop = false;
  };
  const auto draw = [&](const Scene& scene, Color clear) {
    BeginDrawing();
    ClearBackground(clear);
    DrawRectangleRounded({40, 40, 700, 500}, 0.1f, 8, {210, 200, 170, 255});
    const auto panel = [] { DrawRectangleRounded({120.5f, 300.25f, 300, 160}, 0.3f, 8, {40, 60, 160, 150}); };
    if (!scene.PanelOnTop) panel();
    DrawCircleV({scene.CircleX, 380}, 70, {200, 60, 60, 180});
    if (scene.PanelOnTop) panel();
    DrawTexturePro(texture, {0, 0, 2, 2}, {scene.PictureX, 80, 160, 120}, {}, 0,
                   ColorAlpha({255, 255, 255, 255}, scene.Fade));
    DrawTextEx(font, scene.Text, {100, 100}, 40, 1, Ink);
    for (int i = 0; i < 30; ++i) DrawRectangleRec({60.0f + 22 * i, 560, 16, 16}, Quarters[i % 4]);
    EndDrawing();
    return Screen(LoadImageFromScreen());
  };
  const auto differing = [](const Screen& a, const Screen& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const Color p = a.At(x, y), q = b.At(x, y);
        count += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    return count;
  };
  struct Change {
    std::string Name;
    std::function<void(Scene&)> Apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](Scene&) {}},
      {"a translucent circle moves by a fraction of a pixel", [](Scene& s) { s.CircleX = 200.4f; }},
      {"a circle moves far", [](Scene& s) { s.CircleX = 600; }},
      {"a picture moves and fades", [](Scene& s) { s.PictureX = 540, s.Fade = 0.5f; }},
      {"the text changes", [](Scene& s) { s.Text = "Hollowmere!"; }},
      {"two translucent shapes swap places in the drawing order", [](Scene& s) { s.PanelOnTop = true; }},
  };
  for (const Change& change : changes) {
    draw(Scene{}, Background);
    Scene next;
    change.Apply(next);
    const Screen partial = draw(next, Background);
    draw(next, Ink);
    const Screen full = draw(next, Background);
    EXPECT_EQ(differing(partial, full), 0) << change.Name;
  }
  UnloadTexture(texture);
  UnloadFont(font);
}

// A window given a new size draws its next frame whole and at the new size,
// even when the frame is the same as the last: the kept picture had the old size.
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
  draw(Ink);
  const Screen full = draw(Background);
  ASSERT_EQ(resized.Width(), 960);
  ASSERT_EQ(full.Width(), 960);
  int differing = 0;
  for (int y = 0; y < full.Height(); ++y)
    for (int x = 0; x < full.Width(); ++x) {
      const Color p = resized.At(x, y), q = full.At(x, y);
      differing += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  EXPECT_EQ(differing, 0);
  SetWindowSize(800, 600);
  for (int i = 0; i < 100 && GetScreenWidth() != 800; ++i) draw(Background);
  ASSERT_EQ(GetScreenWidth(), 800);
}

}  // namespace
