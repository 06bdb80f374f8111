#include "ui/ComfortSettings.h"

namespace Theme {

float Scale(TextSize size) {
  switch (size) {
    case TextSize::Normal: return 1.0f;
    case TextSize::Large: return 1.15f;
    case TextSize::ExtraLarge: return 1.3f;
  }
  return 1.0f;  // a number from a file that is no member
}

std::string Label(TextSize size) {
  switch (size) {
    case TextSize::Normal: return "Normal";
    case TextSize::Large: return "Large";
    case TextSize::ExtraLarge: return "Extra large";
  }
  return NameOrNumber(size);  // the number of a non-member
}

float ScanSeconds(ScanSpeed speed) {
  switch (speed) {
    case ScanSpeed::Off: return 0.0f;
    case ScanSpeed::Slow: return 2.5f;
    case ScanSpeed::Medium: return 1.6f;
    case ScanSpeed::Fast: return 1.0f;
  }
  return 0.0f;  // a number from a file that is no member
}

}  // namespace Theme
