// Text kept inside a fixed room: a paragraph that shrinks to a box's height,
// and a line cut short with an ellipsis when it must keep its size.
#include <string>

#include "ui/Gui.h"
#include "ui/Utf8.h"

namespace {
constexpr float ShrinkStep = 0.95f;  // each try is 5 % smaller
constexpr float Smallest = 8;        // a base size below which text is no longer read
}  // namespace

float Gui::ParagraphIn(std::string_view text, Rectangle box, float size, Color colour, bool bold) {
  const auto height = [&](float base) {
    return static_cast<float>(Wrap(text, base, box.width, bold).size()) * base * TextScale * 1.3f;
  };
  while (size > Smallest && height(size) > box.height) size *= ShrinkStep;
  return Paragraph(text, box.x, box.y, box.width, size, colour, bold);
}

std::string Gui::Shortened(const Font& font, std::string_view text, float fontSize, float width) {
  if (Measure(font, text, fontSize).x <= width) return std::string(text);
  const std::string ellipsis = AssetCache.CanWrite(0x2026) ? "\u2026" : "...";
  std::string cut(text);
  while (!cut.empty()) {
    Utf8::PopBack(cut);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (Measure(font, cut + ellipsis, fontSize).x <= width) return cut + ellipsis;
  }
  return ellipsis;
}
