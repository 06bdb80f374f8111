// raylib's font and text calls. Measuring and drawing walk the text with the
// same pen arithmetic, so measured and drawn text agree to the pixel.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/DrawLog.h"
#include "platform/Emit.h"
#include "platform/FontLoader.h"
#include "platform/Layer.h"
#include "platform/Utf8.h"
#include "platform/raylib.h"

namespace {

// The comparison ignores case. The lambda takes unsigned char because std::tolower is undefined
// for negative values, which a plain char can hold.
bool IsFontType(const char* fileType) {
  if (!fileType) return false;
  std::string type(fileType);
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  return type == ".ttf" || type == ".otf";
}

// Guards both the glyph array accesses and the division by baseSize in the functions below.
bool Usable(const Font& font) { return font.glyphs && font.recs && font.glyphCount > 0 && font.baseSize > 0; }

// Draws one glyph with its top-left pen position at `pen`.
void DrawGlyph(const Font& font, int index, Vector2 pen, float scale, Color tint, headless::DrawCall* log) {
  const Rectangle rec = font.recs[index];
  // A glyph without an image draws nothing; the caller still advances the pen.
  if (rec.width <= 0 || rec.height <= 0) return;
  const GlyphInfo& g = font.glyphs[index];
  // The quad and its texture area grow by the same padding on every side, so the glyph keeps its
  // size and place while its border is drawn too. With a 10 x 12 rectangle, padding 4 and scale
  // 0.5 the quad is 9 x 10.
  const auto pad = static_cast<float>(font.glyphPadding);
  const float x = pen.x + (static_cast<float>(g.offsetX) - pad) * scale;
  const float y = pen.y + (static_cast<float>(g.offsetY) - pad) * scale;
  const float w = (rec.width + 2 * pad) * scale, h = (rec.height + 2 * pad) * scale;
  const float aw = platform::FontAtlas::Width, ah = static_cast<float>(platform::Layer().Atlas.Height());
  const float u0 = (rec.x - pad) / aw, v0 = (rec.y - pad) / ah;
  const float u1 = (rec.x + rec.width + pad) / aw, v1 = (rec.y + rec.height + pad) / ah;
  const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  platform::EmitQuad(corners, uvs, tint, platform::Layer().Atlas.TextureId(), log);
}

}  // namespace

Font LoadFontFromMemory(const char* fileType, const unsigned char* fileData, int dataSize, int fontSize,
                        const int* codepoints, int codepointCount) {
  // Other file types give an empty Font, which Usable rejects, so measuring it gives zero and
  // drawing it does nothing.
  if (!IsFontType(fileType)) return {};
  return platform::BakeFont(fileData, dataSize, fontSize, codepoints, codepointCount);
}

void UnloadFont(Font font) { platform::ReleaseFont(font); }

int GetGlyphIndex(Font font, int codepoint) { return platform::FindGlyph(font, codepoint); }

// Spacing counts only between glyphs: three advances of 10 at base size 20, drawn at 40 with
// spacing 2, give 3 * 20 + 2 * 2 = 64. There is no line breaking, so the height is the font size
// whatever the text holds.
Vector2 MeasureTextEx(Font font, const char* text, float fontSize, float spacing) {
  if (!text || text[0] == '\0' || !Usable(font)) return {};
  const float scale = fontSize / static_cast<float>(font.baseSize);
  float width = 0;
  int count = 0;
  // NextCodepoint moves `i` on by the bytes it used, so the loop itself only counts code points.
  for (std::size_t i = 0; text[i] != '\0'; ++count)
    width += platform::GlyphAdvance(font, platform::FindGlyph(font, platform::NextCodepoint(text, i))) * scale;
  return {width + spacing * static_cast<float>(count - 1), fontSize};
}

void DrawTextEx(Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint) {
  if (!text || !Usable(font)) return;
  // Record can give null, and then nothing is logged. The width starts at 0 and is filled in just
  // below, so the text is measured only when a log entry wants it.
  auto* log = platform::Record(headless::DrawKind::Text, {position.x, position.y, 0, fontSize}, tint);
  if (log) {
    log->Design.width = MeasureTextEx(font, text, fontSize, spacing).x;
    log->Text = text;
    log->Size = fontSize;
    log->Spacing = spacing;
  }
  const float scale = fontSize / static_cast<float>(font.baseSize);
  float penX = 0;
  for (std::size_t i = 0; text[i] != '\0';) {
    const int codepoint = platform::NextCodepoint(text, i);
    const int index = platform::FindGlyph(font, codepoint);
    // Blanks are never drawn, even if the font has an image for them, but they move the pen below
    // like any other character.
    if (codepoint != ' ' && codepoint != '\t')
      DrawGlyph(font, index, {position.x + penX, position.y}, scale, tint, log);
    // Must stay in step with MeasureTextEx. The spacing added after the last glyph places nothing,
    // which is why measuring leaves it out.
    penX += platform::GlyphAdvance(font, index) * scale + spacing;
  }
  // The entry is finished only after the loop, since each glyph's quad is emitted with it.
  if (log) {
    log->TextureId = platform::Layer().Atlas.TextureId();
    platform::FinishRecord(*log);
  }
}
