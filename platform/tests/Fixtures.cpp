/*
 * Supplies test fixtures that open a headless window before a test and close it after, with a
 * variant that also loads two fonts. Font loading reads the file into memory and hands raylib the
 * bytes with a shared code point list. The PNG encoder and the triangle test stand apart and need
 * no window.
 */
#include "Fixtures.h"

#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace fixtures {

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RegularFontPath() {
  return std::string(HOLLOWMERE_SOURCE_DIR) +
         "/node_modules/@expo-google-fonts/atkinson-hyperlegible/400Regular/AtkinsonHyperlegible_400Regular.ttf";
}

std::string BoldFontPath() {
  return std::string(HOLLOWMERE_SOURCE_DIR) +
         "/node_modules/@expo-google-fonts/atkinson-hyperlegible/700Bold/AtkinsonHyperlegible_700Bold.ttf";
}

const std::vector<int>& GameCodepoints() {
  // Built on the first call, then shared, so pointers into it stay valid; it holds 95 + 224 = 319
  // entries.
  static const std::vector<int> codepoints = [] {
    std::vector<int> all;
    for (int c = 32; c <= 126; ++c) all.push_back(c);
    for (int c = 160; c <= 383; ++c) all.push_back(c);
    return all;
  }();
  return codepoints;
}

Font LoadGameFont(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadFile(path);
  // A fatal ASSERT needs a void function, so this one only records the failure and carries on.
  EXPECT_FALSE(bytes.empty()) << path;
  return LoadFontFromMemory(".ttf", bytes.data(), static_cast<int>(bytes.size()), 96, GameCodepoints().data(),
                            static_cast<int>(GameCodepoints().size()));
}

std::vector<unsigned char> MakePng(int width, int height, const std::vector<Color>& pixels) {
  std::vector<unsigned char> png;
  // Rows are tightly packed at four bytes a pixel, so pixels must hold at least width * height
  // entries.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

bool Covers(const std::vector<Vector2>& triangles, Vector2 p) {
  auto side = [](Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping;
  // leftover vertices are ignored.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const float d1 = side(triangles[i], triangles[i + 1], p);
    const float d2 = side(triangles[i + 1], triangles[i + 2], p);
    const float d3 = side(triangles[i + 2], triangles[i], p);
    // Mixed signs mean outside, whichever way the triangle winds; zero counts as inside, so edges
    // are covered. For (0,0), (4,0), (0,4), point (1,1) gives 4, 8, 4, but (5,1) gives 4 and -8.
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

void HeadlessWindow::SetUp() {
  headless::Use(1600, 1000);
  InitWindow(1600, 1000, "platform test");
  ASSERT_TRUE(IsWindowReady());
}

void HeadlessWindow::TearDown() { CloseWindow(); }

void HeadlessFonts::SetUp() {
  HeadlessWindow::SetUp();
  Regular = LoadGameFont(RegularFontPath());
  Bold = LoadGameFont(BoldFontPath());
  ASSERT_GT(Regular.glyphCount, 0);
  ASSERT_GT(Bold.glyphCount, 0);
}

void HeadlessFonts::TearDown() {
  // Fonts go before the window, because their textures belong to its graphics context.
  UnloadFont(Regular);
  UnloadFont(Bold);
  HeadlessWindow::TearDown();
}

}  // namespace fixtures
