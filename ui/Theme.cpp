#include "ui/Theme.h"

namespace Theme {

float Scale(TextSize size) {
  switch (size) {
    case TextSize::Large: return 1.15f;
    case TextSize::ExtraLarge: return 1.3f;
    default: return 1.0f;
  }
}

std::string Label(TextSize size) {
  if (size == TextSize::ExtraLarge) return "Extra large";
  return TextSizeName(size);  // the member name, or the number of a non-member
}

float ScanSeconds(ScanSpeed speed) {
  switch (speed) {
    case ScanSpeed::Slow: return 2.5f;
    case ScanSpeed::Medium: return 1.6f;
    case ScanSpeed::Fast: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace Theme
