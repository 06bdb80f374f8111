// Shared helpers of the platform tests: a headless window, the game's two
// fonts, PNG bytes made on the spot and a point-in-triangles test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/raylib.h"

namespace fixtures {

// The whole file's bytes (empty when it cannot be read).
std::vector<unsigned char> ReadFile(const std::string& path);
// The Atkinson Hyperlegible font files from the npm packages.
std::string RegularFontPath();
std::string BoldFontPath();
// The code points the game asks for: 32..126 and 160..383.
const std::vector<int>& GameCodepoints();
// Loads a font file at 96 px with the game's code points.
Font LoadGameFont(const std::string& path);
// A PNG of width x height whose pixels are given row by row.
std::vector<unsigned char> MakePng(int width, int height, const std::vector<Color>& pixels);
// True when p lies inside one of the triangles (three vertices each).
bool Covers(const std::vector<Vector2>& triangles, Vector2 p);

// A headless 1600 x 1000 window for the length of a test.
class HeadlessWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Draws one frame with `draw` and returns its log.
  template <typename F>
  const headless::Frame& Frame(F draw) {
    BeginDrawing();
    draw();
    EndDrawing();
    return headless::LastFrame();
  }
};

// A headless window with the game's two fonts loaded.
class HeadlessFonts : public HeadlessWindow {
 protected:
  void SetUp() override;
  void TearDown() override;
  Font Regular{};
  Font Bold{};
};

}  // namespace fixtures
