// Bakes TrueType glyphs into the shared atlas and keeps each font's
// code point lookup.
#pragma once

#include "platform/raylib.h"

namespace platform {

// The glyph padding every font reports: the empty border drawn around each glyph.
constexpr int GlyphPadding = 4;

// Loads a font whose glyphs land in the shared atlas; a font with no glyphs on failure.
Font BakeFont(const unsigned char* data, int size, int fontSize, const int* codepoints, int count);
// Frees the font's tables and its lookup.
void ReleaseFont(Font font);
// The entry of `codepoint`, or of '?' when the font lacks it (0 without either).
int FindGlyph(const Font& font, int codepoint);
// How far the pen moves after the glyph, at the base size.
float GlyphAdvance(const Font& font, int index);

}  // namespace platform
