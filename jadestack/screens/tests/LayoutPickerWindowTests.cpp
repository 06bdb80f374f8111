// The layout picker's boards in a real window (run under Xvfb with Mesa's
// software OpenGL): a board's picture, painted once on the CPU and drawn as
// one textured quad, shows the same pixels as its tiles drawn as shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "jadestack/screens/BoardMiniatures.h"
#include "jadestack/screens/MahjongScene.h"
#include "platform/Desktop.h"
#include "ui/Gui.h"
#include "ui/Theme.h"

namespace jadestack {
namespace {

// The tiles as shapes: their sides and faces as rectangles, a faint frame
// around each face, in the board's proportions over the area.
void DrawTilesAsShapes(Rectangle area, const TileLayout& layout) {
  const Rectangle board = MahjongScene::BoardArea;
  const float scale = area.width / board.width;
  const float side = 7 * scale, edge = 0.8f;
  for (int tile : layout.PaintOrder) {
    const Rectangle r = MahjongScene::TileRect(tile, layout);
    const Rectangle face{area.x + (r.x - board.x) * scale, area.y + (r.y - board.y) * scale, r.width * scale,
                         r.height * scale};
    const int z = layout.Slots[static_cast<std::size_t>(tile)].Z;
    DrawRectangleRec({face.x + side, face.y + side, face.width, face.height}, Theme::Sand);
    DrawRectangleRec(face, z == 0 ? Theme::Pebble : z == 1 ? Theme::PaperDim : Theme::Paper);
    DrawRectangleLinesEx(Gui::Inset(face, -edge, -edge), edge, Theme::InkFaint);
  }
}

class PickerWindow : public ::testing::Test {
 protected:
  // Smoothed edges, as the game's window draws its shapes.
  static void SetUpTestSuite() {
    SetConfigFlags(FLAG_MSAA_4X_HINT);
    InitWindow(1600, 1000, "picker window test");
  }
  static void TearDownTestSuite() { CloseWindow(); }
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no display: run under xvfb-run";
    ASSERT_TRUE(IsWindowReady()) << GetWindowInitError();
  }

  // The frame's pixels with the board's green and then `tiles` drawn under the camera.
  template <typename Draw>
  static Image Shoot(const Camera2D& camera, Rectangle area, Draw tiles) {
    BeginDrawing();
    ClearBackground(Theme::Paper);
    BeginMode2D(camera);
    Gui::RoundedRect(area, 10, Theme::Leaf);
    tiles();
    EndMode2D();
    Image shot = LoadImageFromScreen();
    EndDrawing();
    return shot;
  }
};

// The colour channels of a pixel.
const unsigned char* PixelOf(const Image& image, int x, int y) {
  return static_cast<const unsigned char*>(image.data) + (static_cast<std::ptrdiff_t>(y) * image.width + x) * 4;
}

// Through cameras of the window sizes a player may have (the canvas at 1,
// 0.8, 0.63 and 1.5 window pixels a unit, placed at fractions of a pixel),
// each window pixel of the picture shows the share of it that each tile's side,
// face and frame cover: the tiles drawn as shapes four times as large (where
// even the frames are wider than a pixel, so their smoothed edges cover each
// pixel by its share), averaged over four by four pixels. A picture a pixel
// off, blurred by a quad between pixels, painted at another size or missing its
// frames breaks the bounds.
TEST_F(PickerWindow, ABoardsPictureShowsTheShareOfEachPixelItsTilesCover) {
  const struct Case {
    const char* Name;
    Camera2D View;
    std::size_t Layout;
  } cases[] = {
      {"canvas at window pixels", {{0, 0}, {0, 0}, 0, 1}, 0},
      {"1280 x 800", {{0.4f, 0.25f}, {0, 0}, 0, 0.8f}, 3},
      {"small, at fractions of a pixel", {{7.3f, 3.6f}, {0, 0}, 0, 0.63f}, 5},
      {"large", {{-12.55f, -20.8f}, {0, 0}, 0, 1.5f}, 11},
  };
  constexpr int Fine = 4;  // window pixels a picture's pixel in the reference
  for (const Case& c : cases) {
    const TileLayout& layout = TileLayout::All()[c.Layout];
    const Rectangle area{20.35f, 30.7f, 180, 180 * MahjongScene::BoardArea.height / MahjongScene::BoardArea.width};
    const Camera2D fine{{c.View.offset.x * Fine, c.View.offset.y * Fine}, {0, 0}, 0, c.View.zoom * Fine};
    BoardMiniatures miniatures;
    Image shapes = Shoot(fine, area, [&] { DrawTilesAsShapes(area, layout); });
    Image picture = Shoot(c.View, area, [&] { miniatures.Draw(0, area, layout, c.View); });
    const Vector2 from = GetWorldToScreen2D({area.x, area.y}, c.View);
    const Vector2 to = GetWorldToScreen2D({area.x + area.width, area.y + area.height}, c.View);
    ASSERT_LE((to.x + 1) * Fine, static_cast<float>(shapes.width)) << c.Name;
    ASSERT_LE((to.y + 1) * Fine, static_cast<float>(shapes.height)) << c.Name;
    int pixels = 0, apart = 0, worst = 0;
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y) {
      for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
        const unsigned char* drawn = PixelOf(picture, x, y);
        int difference = 0;
        for (int k = 0; k < 3; ++k) {
          int sum = 0;
          for (int j = 0; j < Fine; ++j)
            for (int i = 0; i < Fine; ++i) sum += PixelOf(shapes, x * Fine + i, y * Fine + j)[k];
          difference = std::max(difference, std::abs(drawn[k] - (sum + Fine * Fine / 2) / (Fine * Fine)));
        }
        ++pixels;
        worst = std::max(worst, difference);
        if (difference > 16) ++apart;
      }
    }
    // The reference's smoothed edges and the picture's exact shares differ by a
    // few levels along the tiles' edges; a wrong edge differs by far more.
    EXPECT_LE(apart, pixels / 30) << c.Name << ": " << apart << " of " << pixels << " pixels apart";
    EXPECT_LE(worst, 56) << c.Name;
    UnloadImage(shapes);
    UnloadImage(picture);
  }
}

}  // namespace
}  // namespace jadestack
