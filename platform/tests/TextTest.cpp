/*
 * Checks how text is decoded, measured and drawn, and how fonts are loaded and unloaded, all
 * without a real window. Expected widths are built from the glyph table's advances, and drawn
 * quads are compared with positions derived from MeasureTextEx, so measuring and drawing have to
 * agree. Broken UTF-8 and broken font bytes must give defined results. The last test opens two
 * windows in turn to check that a font left over from the first does not disturb the glyphs of the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/raylib.h"

namespace {

constexpr Color Ink{40, 40, 40, 255};

class Text : public fixtures::HeadlessFonts {};

TEST_F(Text, EveryRequestedCodepointHasItsOwnEntryAndOthersMapToQuestionMark) {
  for (const Font& font : {Regular, Bold}) {
    // Later tests divide by a literal 96 to scale glyph values, so they depend on this size.
    EXPECT_EQ(font.baseSize, 96);
    EXPECT_EQ(font.glyphCount, static_cast<int>(fixtures::GameCodepoints().size()));
    for (int c : fixtures::GameCodepoints()) ASSERT_EQ(font.glyphs[GetGlyphIndex(font, c)].value, c) << c;
    const int question = GetGlyphIndex(font, '?');
    // 31 and 159 are control characters and 384 is one past 0x17F. The other two lie far outside
    // the Latin range.
    for (int missing : {0x4E00, 384, 159, 31, 0x1F600}) EXPECT_EQ(GetGlyphIndex(font, missing), question) << missing;
  }
}

// Sum of advances x size / baseSize, plus spacing between code points.
float ExpectedWidth(const Font& font, const std::vector<int>& codepoints, float size, float spacing) {
  float width = 0;
  for (int c : codepoints) width += static_cast<float>(font.glyphs[GetGlyphIndex(font, c)].advanceX) * size / 96;
  // Spacing goes between glyphs, so ten letters get nine gaps. The list must not be empty, because
  // size() is unsigned and 0 - 1 would wrap.
  return width + spacing * static_cast<float>(codepoints.size() - 1);
}

TEST_F(Text, MeasuresAdvancesPlusSpacingPerCodepoint) {
  const struct {
    const char* Utf8;
    std::vector<int> Codepoints;
  } texts[] = {
      {"Hollowmere", {'H', 'o', 'l', 'l', 'o', 'w', 'm', 'e', 'r', 'e'}},
      {"caf\xC3\xA9 \xC5\xBF", {'c', 'a', 'f', 0xE9, ' ', 0x17F}},  // two-byte sequences are one code point each
      {"+3 Bamboo", {'+', '3', ' ', 'B', 'a', 'm', 'b', 'o', 'o'}},
  };
  for (const auto& t : texts) {
    for (float size : {16.0f, 26.0f, 40.0f, 72.0f}) {
      const float spacing = 0.02f * size;
      const Vector2 measured = MeasureTextEx(Regular, t.Utf8, size, spacing);
      EXPECT_NEAR(measured.x, ExpectedWidth(Regular, t.Codepoints, size, spacing), 1e-3f) << t.Utf8 << " @" << size;
      EXPECT_EQ(measured.y, size);
    }
  }
  EXPECT_GT(MeasureTextEx(Bold, "Hollowmere", 26, 0).x, MeasureTextEx(Regular, "Hollowmere", 26, 0).x);
  // An empty text has no gaps either: the width is 0, not minus one spacing.
  EXPECT_EQ(MeasureTextEx(Regular, "", 26, 1).x, 0);
}

TEST_F(Text, InvalidUtf8BytesBecomeQuestionMarks) {
  // Each byte that cannot be decoded counts as one '?', so the four bytes beyond U+10FFFF give
  // four. The first literal is split in two because a 'b' directly after \xFF would be read as
  // part of the hex escape.
  const struct {
    const char* Bytes;
    const char* SameAs;
  } cases[] = {
      {"a\xFF"
       "b",
       "a?b"},
      {"end\xC3", "end?"},            // truncated two-byte sequence
      {"\xC0\xAF", "??"},             // overlong '/'
      {"\xED\xA0\x80", "???"},        // a surrogate half
      {"\xE2\x82", "??"},             // truncated three-byte sequence
      {"\xF4\x90\x80\x80", "????"},   // beyond U+10FFFF
      {"\xC3\xA9\x80", "\xC3\xA9?"},  // a stray continuation byte
  };
  for (const auto& c : cases) {
    // Equal widths show that the same number of glyphs was counted, as each extra one would add
    // its advance and a spacing of 1.
    EXPECT_EQ(MeasureTextEx(Regular, c.Bytes, 40, 1).x, MeasureTextEx(Regular, c.SameAs, 40, 1).x) << c.SameAs;
  }
}

TEST_F(Text, EachGlyphIsDrawnWhereTheMeasuredPrefixEnds) {
  const std::string text = "Wavy \xC3\xA9quilibre?";
  for (float size : {16.0f, 40.0f, 72.0f}) {
    const float spacing = 0.02f * size, scale = size / 96;
    const Vector2 at{123.25f, 456.5f};
    const auto& frame = Frame([&] { DrawTextEx(Bold, text.c_str(), at, size, spacing, Ink); });
    const headless::DrawCall& call = frame.Calls.at(0);
    EXPECT_EQ(call.Text, text);
    EXPECT_NEAR(call.Design.width, MeasureTextEx(Bold, text.c_str(), size, spacing).x, 1e-3f);

    // Walk the glyphs that have ink: each quad starts at the pen (the width of
    // the text before it plus one spacing) plus the glyph's bearing.
    std::size_t quad = 0, i = 0;
    std::string prefix;
    while (i < text.size()) {
      const std::size_t start = i;
      // A lead byte of 0xC0 or more is taken as a two-byte sequence, which is enough here because
      // the accented letter is the only character outside ASCII.
      i += (static_cast<unsigned char>(text[i]) >= 0xC0) ? 2 : 1;
      const std::string glyph = text.substr(start, i - start);
      // The measured prefix has no spacing after its last glyph, so one is added. The first glyph
      // starts at the pen position 0.
      const float pen = prefix.empty() ? 0 : MeasureTextEx(Bold, prefix.c_str(), size, spacing).x + spacing;
      prefix += glyph;
      // A space has no quad, so quad stays as it is, but the prefix already includes the space and
      // moves the next pen.
      if (glyph == " ") continue;
      const int index = GetGlyphIndex(Bold, glyph.size() == 1 ? glyph[0] : 0xE9);
      // The quad is larger than the ink by the padding on each side, so its left edge lies that
      // much before the bearing.
      const float left = at.x + pen + static_cast<float>(Bold.glyphs[index].offsetX - Bold.glyphPadding) * scale;
      const float top = at.y + static_cast<float>(Bold.glyphs[index].offsetY - Bold.glyphPadding) * scale;
      // Each quad is two triangles, six vertices, and the first of them is the top left corner.
      // The check comes before the indexing it protects.
      ASSERT_LT(quad * 6, call.Triangles.size());
      EXPECT_NEAR(call.Triangles[quad * 6].x, left, 1e-3f) << glyph << " @" << size;
      EXPECT_NEAR(call.Triangles[quad * 6].y, top, 1e-3f) << glyph << " @" << size;
      ++quad;
    }
    // No quads may be left over: the 14 visible characters give 84 vertices.
    EXPECT_EQ(call.Triangles.size(), quad * 6);
  }
}

TEST_F(Text, InkStaysInsideTheMeasuredBox) {
  // Glyph quads include an empty padding; without it every glyph lies in the
  // measured box, give or take the bearings of the first and last glyph.
  const char* text = "Quiet pond, kind Hedgehog";
  const float size = 40, scale = size / 96, pad = static_cast<float>(Regular.glyphPadding) * scale;
  const auto& frame = Frame([&] { DrawTextEx(Regular, text, {0, 0}, size, 0.8f, Ink); });
  const auto& call = frame.Calls.at(0);
  for (const Vector2& p : call.Triangles) {
    // Adding the padding moves a left or top vertex in to the ink's edge, and subtracting it does
    // so for right and bottom ones. At size 40 the slack is 4 units across and 2 down.
    EXPECT_GE(p.x + pad, -0.1f * size);
    EXPECT_LE(p.x - pad, call.Design.width + 0.1f * size);
    EXPECT_GE(p.y + pad, -0.05f * size);
    EXPECT_LE(p.y - pad, size * 1.05f);
  }
}

// Opens only the window, so that each test loads its own font.
class FontBytes : public fixtures::HeadlessWindow {};

TEST_F(FontBytes, BytesThatAreNoFontGiveAnEmptyFontThatDrawsNothing) {
  const std::vector<unsigned char> real = fixtures::ReadFile(fixtures::RegularFontPath());
  const std::vector<unsigned char> garbage(4096, 0xAB);
  const std::vector<unsigned char> truncated(real.begin(), real.begin() + 2000);
  // The empty case passes real bytes with size 0 and the null case no bytes with size 100, so
  // neither pointer nor size may be relied on alone. The last case shows that a wrong type is
  // refused even for valid font data.
  const struct {
    const char* Name;
    const char* Type;
    const unsigned char* Data;
    int Size;
  } cases[] = {
      {"garbage", ".ttf", garbage.data(), static_cast<int>(garbage.size())},
      {"truncated", ".ttf", truncated.data(), static_cast<int>(truncated.size())},
      {"empty", ".ttf", real.data(), 0},
      {"null", ".ttf", nullptr, 100},
      {"not a font type", ".png", real.data(), static_cast<int>(real.size())},
  };
  for (const auto& c : cases) {
    const Font font = LoadFontFromMemory(c.Type, c.Data, c.Size, 96, nullptr, 0);
    EXPECT_EQ(font.glyphCount, 0) << c.Name;
    EXPECT_EQ(MeasureTextEx(font, "abc", 20, 1).x, 0) << c.Name;
    const auto& frame = Frame([&] { DrawTextEx(font, "abc", {0, 0}, 20, 1, Ink); });
    // Not even an empty call is recorded, unlike the shapes without area. Unloading such an empty
    // font must work as well.
    EXPECT_TRUE(frame.Calls.empty()) << c.Name;
    UnloadFont(font);
  }
}

TEST_F(FontBytes, WithoutCodepointsAFontGetsPrintableAscii) {
  const std::vector<unsigned char> real = fixtures::ReadFile(fixtures::RegularFontPath());
  const Font font = LoadFontFromMemory(".TTF", real.data(), static_cast<int>(real.size()), 32, nullptr, 0);
  // Printable ASCII runs from 32 to 126, which is 95 characters. The upper-case .TTF is accepted
  // as the type, and a character outside the range falls back to '?'.
  EXPECT_EQ(font.glyphCount, 95);
  EXPECT_EQ(font.glyphs[GetGlyphIndex(font, 'A')].value, 'A');
  EXPECT_EQ(font.glyphs[GetGlyphIndex(font, 0xE9)].value, '?');
  UnloadFont(font);
}

}  // namespace

namespace {

bool Overlap(const Rectangle& a, const Rectangle& b) {
  // The comparisons are strict, so rectangles that merely touch, such as one ending at x = 10 and
  // one starting there, do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The order matters: the first font outlives its window and is unloaded only once the second
// window's font is in place. If that released the current font's atlas area, the font loaded next
// could be put over it, and the rectangles would overlap.
TEST(FontLifetime, UnloadingAFontOfAnEarlierWindowLeavesTheCurrentGlyphsAlone) {
  headless::Use(800, 600);
  InitWindow(800, 600, "first");
  const Font stale = fixtures::LoadGameFont(fixtures::RegularFontPath());
  CloseWindow();

  InitWindow(800, 600, "second");
  const Font current = fixtures::LoadGameFont(fixtures::RegularFontPath());
  UnloadFont(stale);
  const Font later = fixtures::LoadGameFont(fixtures::BoldFontPath());
  for (int i = 0; i < current.glyphCount; ++i) {
    // A glyph without width takes up no texels, so nothing can be shared with it.
    if (current.recs[i].width == 0) continue;
    for (int j = 0; j < later.glyphCount; ++j)
      ASSERT_FALSE(Overlap(current.recs[i], later.recs[j])) << "glyphs " << i << " and " << j << " share atlas texels";
  }
  UnloadFont(current);
  UnloadFont(later);
  CloseWindow();
}

}  // namespace
