/*
 * Flattens a translucent colour onto an opaque ground and rates two colours' contrast by turning
 * sRGB channels into linear light and weighting them into one luminance.
 */
#include "ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace Theme {

namespace {
float Linear(unsigned char channel) {
  const float c = static_cast<float>(channel) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
}  // namespace

Color Over(Color colour, Color ground) {
  const float a = static_cast<float>(colour.a) / 255.0f;
  const auto mix = [a](unsigned char top, unsigned char below) {
    return static_cast<unsigned char>(std::lround(static_cast<float>(top) * a + static_cast<float>(below) * (1 - a)));
  };
  return Color{mix(colour.r, ground.r), mix(colour.g, ground.g), mix(colour.b, ground.b), 255};
}

// Alpha is not read, so a translucent colour goes through Over first. White on black gives 1.05 /
// 0.05 = 21.
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace Theme
