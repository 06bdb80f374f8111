/*
 * Measures, draws, shrinks and wraps text, and takes typed characters into a string. FitSize,
 * Paragraph and Wrap are given base sizes and apply TextScale themselves, while Measure and Text
 * take the final size. Paragraph, ParagraphHeight and Wrap share WrapLines, so for the same font,
 * size and width they break lines at the same places.
 */
#include <algorithm>

#include "ui/Gui.h"
#include "ui/Utf8.h"
#include "ui/WordCursor.h"

namespace {
constexpr float Spacing = 0.02f;     // letter spacing, as a share of the font size
constexpr float LineSpacing = 1.3f;  // line height, as a multiple of the font size
}  // namespace

const Font& Gui::FontOf(bool bold) const { return bold ? AssetCache.Bold : AssetCache.Regular; }

float Gui::LineHeight(float baseSize) const { return baseSize * TextScale * LineSpacing; }

// Copies the view into Scratch to end it with a null for raylib. The pointer holds only until the
// next call, and Measure and Text both make one.
const char* Gui::CString(std::string_view text) {
  Scratch.assign(text);
  return Scratch.c_str();
}

Vector2 Gui::Measure(const Font& font, std::string_view text, float fontSize) {
  return MeasureTextEx(font, CString(text), fontSize, fontSize * Spacing);
}

void Gui::Text(const Font& font, std::string_view text, Vector2 position, float fontSize, Color colour) {
  DrawTextEx(font, CString(text), position, fontSize, fontSize * Spacing, colour);
}

// A text of base size 26 at scale 1 that measures 200 in a width of 150 comes back as 26 * 150 /
// 200 = 19.5; one that fits keeps its full size.
float Gui::FitSize(const Font& font, std::string_view text, float baseSize, float width) {
  float size = baseSize * TextScale;
  float measured = Measure(font, text, size).x;
  if (measured <= width) return size;
  // Spacing and glyphs scale with the size, so the width shrinks in proportion.
  return std::max(0.0f, baseSize * width / measured) * TextScale;
}

bool Gui::Type(std::string& text, int maxLength) {
  // Behind an open dialog the field takes nothing: keys must not pass through
  // a dialog any more than clicks do.
  Typing = Typing || InputOn;
  // The queue is drained even while input is off, and those characters are dropped. The length is
  // counted anew for each one, so several typed in one frame still stop at maxLength.
  for (int codepoint = GetCharPressed(); codepoint != 0; codepoint = GetCharPressed())
    if (InputOn && Utf8::Length(text) < maxLength && AssetCache.CanWrite(codepoint)) Utf8::Append(text, codepoint);
  if (InputOn && !text.empty() && (IsKeyPressed(KEY_BACKSPACE) || IsKeyPressedRepeat(KEY_BACKSPACE)))
    Utf8::PopBack(text);
  return InputOn && (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || EscapePressed());
}

template <class OnLine>
void Gui::WrapLines(std::string_view text, float size, float width, bool bold, OnLine&& onLine) {
  const Font& font = FontOf(bold);
  float fontSize = size * TextScale;
  std::size_t start = 0;
  while (true) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    WordCursor words(text.substr(start, end - start));
    // Words are views one space apart, so a line is the span from its first word to its last.
    std::string_view line;
    while (std::optional<std::string_view> word = words.Next()) {
      if (line.empty()) {
        line = *word;
        continue;
      }
      std::string_view joined(line.data(), static_cast<std::size_t>(word->data() + word->size() - line.data()));
      // Measured only once the line has a word, so a single word wider than the width stays whole
      // on its own line.
      if (Measure(font, joined, fontSize).x > width) {
        onLine(line);
        line = *word;
      } else {
        line = joined;
      }
    }
    // Runs for an empty line too: "a\n\nb" gives three lines, and an empty text gives one.
    onLine(line);
    if (end == text.size()) return;
    start = end + 1;
  }
}

float Gui::Paragraph(std::string_view text, float x, float y, float width, float size, Color colour, bool bold) {
  const Font& font = FontOf(bold);
  float fontSize = size * TextScale;
  float lineHeight = LineHeight(size);
  int lines = 0;
  WrapLines(text, size, width, bold, [&](std::string_view line) {
    Text(font, line, {x, y + static_cast<float>(lines) * lineHeight}, fontSize, colour);
    ++lines;
  });
  return static_cast<float>(lines) * lineHeight;
}

// Counts with the regular font, so the height matches a Paragraph drawn with bold off.
float Gui::ParagraphHeight(std::string_view text, float size, float width) {
  int lines = 0;
  WrapLines(text, size, width, false, [&](std::string_view) { ++lines; });
  return static_cast<float>(lines) * LineHeight(size);
}

std::vector<std::string> Gui::Wrap(std::string_view text, float size, float width, bool bold) {
  std::vector<std::string> lines;
  WrapLines(text, size, width, bold, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string> Gui::Words(std::string_view paragraph) {
  std::vector<std::string> words;
  WordCursor cursor(paragraph);
  while (std::optional<std::string_view> word = cursor.Next()) words.emplace_back(*word);
  return words;
}
