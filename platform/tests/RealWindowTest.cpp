// Opens a real window (run under Xvfb with Mesa's software OpenGL), draws a
// known scene and checks the pixels read back from the framebuffer.
#include <gtest/gtest.h>

#include <cstdlib>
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

class Screen {
 public:
  explicit Screen(Image image) : image_(image) {}
  ~Screen() { UnloadImage(image_); }
  Screen(const Screen &) = delete;
  Screen &operator=(const Screen &) = delete;
  Color At(int x, int y) const { return static_cast<const Color *>(image_.data)[y * image_.width + x]; }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  Image image_;
};

bool Near(Color a, Color b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const Screen &screen, int x, int y, Color expected) {
  const Color c = screen.At(x, y);
  if (Near(c, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " is " << int{c.r} << " " << int{c.g} << " "
                                       << int{c.b} << ", expected " << int{expected.r} << " " << int{expected.g} << " "
                                       << int{expected.b};
}

TEST(RealWindow, DrawsTheSceneWhereTheHeadlessGeometrySaysItIs) {
  SetConfigFlags(FLAG_MSAA_4X_HINT);
  SetWindowAppId("hollowmere-test");
  InitWindow(800, 600, "platform window test");
  ASSERT_TRUE(IsWindowReady()) << GetWindowInitError();
  ASSERT_EQ(GetScreenWidth(), 800);

  const Font font = fixtures::LoadGameFont(fixtures::RegularFontPath());
  const std::vector<Color> quarters(std::begin(Quarters), std::end(Quarters));
  const std::vector<unsigned char> png = fixtures::MakePng(2, 2, quarters);
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  const Texture2D texture = LoadTextureFromImage(image);
  UnloadImage(image);
  ASSERT_NE(texture.id, 0u);

  const char *text = "Hollowmere";
  const Vector2 textAt{420, 420};
  const float size = 40;
  BeginDrawing();
  ClearBackground(Background);
  DrawRectangleRounded({50, 50, 300, 200}, 0.4f, 12, Fill);                 // corner radius 40
  DrawRectangleRoundedLinesEx({50, 320, 300, 200}, 0.3f, 12, 12, Band);       // radius 30, band outside
  DrawTexturePro(texture, {0, 0, 2, 2}, {500, 50, 200, 200}, {}, 0, {255, 255, 255, 255});
  DrawTextEx(font, text, textAt, size, size * 0.02f, Ink);
  const Screen screen(LoadImageFromScreen());
  EndDrawing();
  EXPECT_EQ(GetDrawCallCount(), 3);  // shapes, the texture, then the text

  ASSERT_EQ(screen.Width(), 800);
  ASSERT_EQ(screen.Height(), 600);
  EXPECT_TRUE(PixelIs(screen, 200, 150, Fill));        // inside the shape
  EXPECT_TRUE(PixelIs(screen, 53, 53, Background));    // in the cut corner
  EXPECT_TRUE(PixelIs(screen, 62, 62, Fill));          // just inside the arc
  EXPECT_TRUE(PixelIs(screen, 44, 420, Band));         // the band left of the outlined rectangle
  EXPECT_TRUE(PixelIs(screen, 200, 314, Band));        // and above it
  EXPECT_TRUE(PixelIs(screen, 56, 420, Background));   // inside the outline is untouched
  EXPECT_TRUE(PixelIs(screen, 36, 420, Background));   // beyond the band too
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
      const bool inside = x >= textAt.x - 1 && x <= textAt.x + box.x + 1 && y >= textAt.y - 1 && y <= textAt.y + box.y + 1;
      EXPECT_TRUE(inside) << "text pixel outside the measured box at " << x << ", " << y;
      if (!inside) return;
      ++inked;
    }
  }
  EXPECT_GT(inked, 200);

  UnloadTexture(texture);
  UnloadFont(font);
  CloseWindow();
}

}  // namespace
