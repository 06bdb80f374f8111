/*
 * Turns TrueType bytes into a Font whose glyph bitmaps lie in the shared atlas, and answers glyph
 * and advance queries on it. BakeFont checks the bytes, measures the glyphs, packs their bitmaps,
 * uploads the atlas and then registers a lookup under the address of the glyph table. That
 * registration is also the ownership record: ReleaseFont frees only tables it finds there. The
 * lookups are one static map, used without a lock.
 */
#include "platform/FontLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "platform/Layer.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

struct Lookup {
  int Generation = 0;                    // of the atlas holding the glyphs
  std::unordered_map<int, int> Entries;  // code point -> entry
};

// Each loaded font's lookup, keyed by its glyph table.
std::unordered_map<const GlyphInfo*, Lookup>& Lookups() {
  static std::unordered_map<const GlyphInfo*, Lookup> lookups;
  return lookups;
}

std::uint32_t ReadU32(const unsigned char* p) {
  // Big-endian, as TrueType stores its numbers: 00 01 00 00 reads as 65536. Each byte is widened
  // before its shift so that the top one cannot land in the sign bit of an int.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// stb_truetype trusts the table directory; refuse files whose tables lie outside the bytes.
bool TablesInside(const unsigned char* data, int size) {
  if (size < 12) return false;
  const std::uint32_t tables = std::uint32_t{data[4]} << 8 | data[5];
  if (12 + 16 * static_cast<std::uint64_t>(tables) > static_cast<std::uint64_t>(size)) return false;
  for (std::uint32_t i = 0; i < tables; ++i) {
    const unsigned char* record = data + 12 + 16 * i;
    // Added in 64 bits: offset 0xFFFFFFF0 with length 0x20 gives 0x100000010 and is refused, where
    // 32 bits would wrap to 0x10 and pass.
    const std::uint64_t end = std::uint64_t{ReadU32(record + 8)} + ReadU32(record + 12);
    if (end > static_cast<std::uint64_t>(size)) return false;
  }
  return true;
}

struct GlyphBox {
  int Width = 0, Height = 0;
};

bool InitFontInfo(stbtt_fontinfo& info, const unsigned char* data, int size) {
  // The order matters: the table check has to pass before stb_truetype reads anything. The info
  // keeps pointing into `data`, so the bytes must outlive its use.
  return data && TablesInside(data, size) && stbtt_GetFontOffsetForIndex(data, 0) == 0 &&
         stbtt_InitFont(&info, data, 0);
}

// Fills each glyph's metrics at the base size and returns its bitmap size.
std::vector<GlyphBox> MeasureGlyphs(const stbtt_fontinfo& info, float scale, GlyphInfo* glyphs, int count) {
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  std::vector<GlyphBox> boxes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&info, glyphs[i].value, &advance, &bearing);
    stbtt_GetCodepointBitmapBox(&info, glyphs[i].value, scale, scale, &x0, &y0, &x1, &y1);
    boxes[static_cast<std::size_t>(i)] = {std::max(0, x1 - x0), std::max(0, y1 - y0)};
    glyphs[i].offsetX = x0;
    // The box's y0 is counted from the baseline and is negative above it; adding the rounded
    // ascent counts from the top of the line. With a scaled ascent of 15.6 and y0 = -12, offsetY
    // is 16 - 12 = 4.
    glyphs[i].offsetY = y0 + static_cast<int>(std::lround(ascent * scale));
    glyphs[i].advanceX = static_cast<int>(std::lround(advance * scale));
  }
  return boxes;
}

// Renders the glyphs into the shared atlas, tallest first (the shelves pack tighter).
void PackGlyphs(const stbtt_fontinfo& info, float scale, const GlyphInfo* glyphs, const std::vector<GlyphBox>& boxes,
                Rectangle* recs) {
  std::vector<std::size_t> order(boxes.size());
  // Sorts indices, not glyphs, so entry i of `recs` still belongs to glyph i. Heights 5, 9, 9 are
  // packed in the order 1, 2, 0.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return boxes[a].Height > boxes[b].Height; });
  FontAtlas& atlas = Layer().Atlas;
  for (std::size_t i : order) {
    const GlyphBox& b = boxes[i];
    // Written before either `continue`, so a blank or unplaced glyph has a zero rectangle.
    recs[i] = {};
    if (b.Width == 0 || b.Height == 0) continue;
    const auto spot = atlas.Allocate(b.Width, b.Height);
    if (!spot) continue;  // a full atlas leaves the glyph invisible but measurable
    // Texel is asked only after Allocate, which may grow the pixel buffer and move it. The atlas
    // width is the stride, so each glyph row lands in its own atlas row.
    stbtt_MakeCodepointBitmap(&info, atlas.Texel(spot->X, spot->Y), b.Width, b.Height, FontAtlas::Width, scale, scale,
                              glyphs[i].value);
    recs[i] = {static_cast<float>(spot->X), static_cast<float>(spot->Y), static_cast<float>(b.Width),
               static_cast<float>(b.Height)};
  }
}

}  // namespace

Font BakeFont(const unsigned char* data, int size, int fontSize, const int* codepoints, int count) {
  stbtt_fontinfo info;
  if (fontSize <= 0 || !InitFontInfo(info, data, size)) return {};
  // Without a list the font gets code points 32 to 126; a given list replaces these rather than
  // adding to them.
  std::vector<int> wanted(95);
  std::iota(wanted.begin(), wanted.end(), 32);
  if (codepoints && count > 0) wanted.assign(codepoints, codepoints + count);
  const int n = static_cast<int>(wanted.size());
  auto* glyphs = new GlyphInfo[static_cast<std::size_t>(n)];
  auto* recs = new Rectangle[static_cast<std::size_t>(n)];
  for (int i = 0; i < n; ++i) glyphs[i].value = wanted[static_cast<std::size_t>(i)];

  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(fontSize));
  // Measuring runs first, as an argument, and fills the metrics in `glyphs` besides returning the
  // sizes.
  PackGlyphs(info, scale, glyphs, MeasureGlyphs(info, scale, glyphs, n), recs);
  FontAtlas& atlas = Layer().Atlas;
  atlas.FontLoaded();
  atlas.Upload();

  Font font{fontSize, n, GlyphPadding, {}, recs, glyphs};
  // Read after packing and Upload: packing may have raised the height, and the first upload
  // creates the texture.
  font.texture = {atlas.TextureId(), FontAtlas::Width, atlas.Height(), atlas.Mipmapped() ? 2 : 1,
                  PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  Lookup& lookup = Lookups()[glyphs];
  lookup.Generation = atlas.Generation();
  // For code points 65, 66, 65 the entries are written as 65 -> 2, 66 -> 1, then 65 -> 0.
  for (int i = n - 1; i >= 0; --i)
    lookup.Entries[glyphs[i].value] = i;  // the first entry of a repeated code point wins
  return font;
}

void ReleaseFont(Font font) {
  auto found = font.glyphs ? Lookups().find(font.glyphs) : Lookups().end();
  if (found == Lookups().end()) return;  // not ours, or already released
  // Read before the erase, which ends the entry's life. Forget has already zeroed the count for
  // fonts of an earlier generation, so releasing one must not lower the count of the present
  // fonts.
  const bool current = found->second.Generation == Layer().Atlas.Generation();
  Lookups().erase(found);
  delete[] font.glyphs;
  delete[] font.recs;
  if (current) Layer().Atlas.FontUnloaded();
}

// An empty font also gives 0, so the result is an index only when the font has glyphs. A font
// without a registered lookup is searched entry by entry.
int FindGlyph(const Font& font, int codepoint) {
  if (!font.glyphs || font.glyphCount <= 0) return 0;
  auto table = Lookups().find(font.glyphs);
  if (table != Lookups().end()) {
    const auto& entries = table->second.Entries;
    if (auto hit = entries.find(codepoint); hit != entries.end()) return hit->second;
    if (auto fallback = entries.find('?'); fallback != entries.end()) return fallback->second;
    return 0;
  }
  int fallback = 0;
  for (int i = 0; i < font.glyphCount; ++i) {
    if (font.glyphs[i].value == codepoint) return i;
    if (font.glyphs[i].value == '?') fallback = i;
  }
  return fallback;
}

float GlyphAdvance(const Font& font, int index) {
  const GlyphInfo& g = font.glyphs[index];
  // A zero advance falls back to the glyph's right edge: width 7 and offsetX 1 move the pen by 8.
  // The index is not checked here.
  return g.advanceX != 0 ? static_cast<float>(g.advanceX) : font.recs[index].width + static_cast<float>(g.offsetX);
}

}  // namespace platform
