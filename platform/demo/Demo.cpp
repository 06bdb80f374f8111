// Draws the layer's test scene (rounded shapes, outlines, a texture, text at
// several sizes, a tilted card) for a few seconds and prints the draw calls
// of each second's frame. Usage: platform_demo [seconds]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/raylib.h"
#include "platform/rlgl.h"

namespace {

// Reads the whole file into memory and returns a font whose glyphs sit in the shared atlas; main
// releases it with UnloadFont.
Font LoadFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<int> codepoints;
  // The two ranges give 95 + 224 = 319 glyphs. The second is needed for the sample line: é is 233,
  // Ł is 321 and ź is 378.
  for (int c = 32; c <= 126; ++c) codepoints.push_back(c);
  for (int c = 160; c <= 383; ++c) codepoints.push_back(c);
  Font font = LoadFontFromMemory(".ttf", bytes.data(), static_cast<int>(bytes.size()), 96, codepoints.data(),
                                 static_cast<int>(codepoints.size()));
  // Glyphs are made at 96 px and drawn at 16 to 72 px, so they are always shrunk here; the mipmap
  // levels must exist for the trilinear filter to blend between them.
  GenTextureMipmaps(&font.texture);
  SetTextureFilter(font.texture, TEXTURE_FILTER_TRILINEAR);
  return font;
}

// A 64 x 64 picture: four coloured quarters with a soft round spot.
Texture2D MakePicture() {
  constexpr int size = 64;
  auto* pixels = static_cast<Color*>(std::malloc(size * size * sizeof(Color)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool right = x >= size / 2, bottom = y >= size / 2;
      Color c = right ? (bottom ? Color{240, 200, 40, 255} : Color{40, 160, 90, 255})
                      : (bottom ? Color{60, 90, 200, 255} : Color{220, 70, 60, 255});
      const int dx = x - size / 2, dy = y - size / 2;
      // White inside a radius of 10 about (32, 32), the limit itself left out: dx 9, dy 4 gives 97
      // and is white, dx 10, dy 0 gives 100 and keeps its quarter's colour.
      if (dx * dx + dy * dy < 100) c = {255, 255, 255, 255};
      pixels[y * size + x] = c;
    }
  }
  Image image{pixels, size, size, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  Texture2D texture = LoadTextureFromImage(image);
  // The CPU pixels are needed only until the upload above; the texture lives on without them.
  UnloadImage(image);
  GenTextureMipmaps(&texture);
  SetTextureFilter(texture, TEXTURE_FILTER_TRILINEAR);
  return texture;
}

void DrawScene(const Font& regular, const Font& bold, const Texture2D& picture, float time) {
  const Color ink{40, 44, 52, 255}, card{250, 246, 236, 255}, edge{120, 110, 95, 255};
  DrawRectangleRounded({40, 40, 520, 300}, 0.2f, 12, {210, 90, 80, 255});
  // The outline lies just outside the rectangle, so the card filled next with the same rectangle
  // and roundness meets its inner edge instead of covering it.
  DrawRectangleRoundedLinesEx({640, 40, 520, 300}, 0.2f, 12, 10, {60, 90, 170, 255});
  DrawRectangleRounded({640, 40, 520, 300}, 0.2f, 12, card);
  DrawRectangleLinesEx({1240, 40, 300, 300}, 6, edge);
  DrawTexturePro(picture, {0, 0, 64, 64}, {1270, 70, 240, 240}, {}, 0, {255, 255, 255, 255});

  float y = 380;
  for (float size : {16.0f, 26.0f, 40.0f, 72.0f}) {
    const std::string line = std::to_string(static_cast<int>(size)) + " px: Hollowmere village, café naïve Łódź";
    // Measuring and drawing must use the same size and spacing, or the frame below would not fit
    // the text.
    const Vector2 box = MeasureTextEx(regular, line.c_str(), size, size * 0.02f);
    // One unit larger on each side with a line one unit thick, so the frame surrounds the measured
    // box without touching it.
    DrawRectangleLinesEx({40 - 1, y - 1, box.x + 2, box.y + 2}, 1, {200, 190, 170, 255});
    DrawTextEx(regular, line.c_str(), {40, y}, size, size * 0.02f, ink);
    DrawTextEx(bold, "Bold", {80 + box.x, y}, size, size * 0.02f, ink);
    // Steps grow with the text: 16 px moves y from 380 to 412.8, then 26 px moves it to 458.6.
    y += size * 1.3f + 12;
  }

  DrawCircleV({1300, 660}, 60, {90, 170, 120, 255});
  DrawEllipse(1450, 660, 80, 40, {230, 170, 60, 255});
  DrawLineEx({1200, 750}, {1540, 790}, 4, ink);
  DrawTriangle({1220, 900}, {1300, 800}, {1380, 900}, {150, 90, 170, 255});
  DrawPoly({1470, 860}, 6, 60, time * 20, {70, 130, 190, 255});

  rlPushMatrix();
  // The card is drawn around the origin, from -160 to 160 and -90 to 90, so it tilts about its own
  // centre, which the translation puts at (900, 800).
  rlTranslatef(900, 800, 0);
  rlRotatef(-8, 0, 0, 1);
  DrawRectangleRounded({-160, -90, 320, 180}, 0.25f, 12, {255, 255, 255, 255});
  DrawRectangleRoundedLinesEx({-160, -90, 320, 180}, 0.25f, 12, 3, edge);
  DrawTextEx(bold, "A tilted card", {-140, -30}, 40, 0.8f, ink);
  rlPopMatrix();
}

}  // namespace

int main(int argc, char** argv) {
  // atof gives 0 for text that is no number, and the loop below then ends before its first frame.
  const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
  SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT | FLAG_VSYNC_HINT);
  SetWindowAppId("hollowmere-demo");
  InitWindow(1600, 1000, "Layer demo");
  if (!IsWindowReady()) {
    std::fprintf(stderr, "Cannot open the game window: %s\n", GetWindowInitError());
    return 1;
  }
  SetWindowPosition(0, 0);
  SetTargetFPS(60);
  const Font regular = LoadFontFile(HOLLOWMERE_FONT_DIR "/400Regular/AtkinsonHyperlegible_400Regular.ttf");
  const Font bold = LoadFontFile(HOLLOWMERE_FONT_DIR "/700Bold/AtkinsonHyperlegible_700Bold.ttf");
  const Texture2D picture = MakePicture();
  // No second equals -1, so the first frame is reported too; after that a line is printed when the
  // whole second changes.
  int reported = -1;
  while (!WindowShouldClose() && GetTime() < seconds) {
    BeginDrawing();
    ClearBackground({236, 230, 214, 255});
    DrawScene(regular, bold, picture, static_cast<float>(GetTime()));
    EndDrawing();
    if (static_cast<int>(GetTime()) != reported) {
      reported = static_cast<int>(GetTime());
      std::printf("t=%.1fs frame %.1f ms, draw calls %d\n", GetTime(), GetFrameTime() * 1000.0, GetDrawCallCount());
      std::fflush(stdout);
    }
  }
  // Textures and fonts go before CloseWindow, which unloads the atlas that holds the glyphs.
  UnloadTexture(picture);
  UnloadFont(regular);
  UnloadFont(bold);
  CloseWindow();
  return 0;
}
