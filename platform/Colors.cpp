// raylib's colour helpers and the point-in-rectangle test.
#include <algorithm>

#include "platform/raylib.h"

Color ColorAlpha(Color color, float alpha) {
  // Written so that NaN lands on 0 rather than in an undefined conversion.
  const float a = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
  color.a = static_cast<unsigned char>(255.0f * a);
  return color;
}

Color ColorBrightness(Color color, float factor) {
  factor = factor > 0 ? std::min(factor, 1.0f) : std::max(factor, -1.0f);
  auto adjust = [factor](unsigned char channel) {
    const float c = channel;
    const float result = factor > 0 ? c + (255 - c) * factor : c * (1 + factor);
    return static_cast<unsigned char>(std::clamp(result, 0.0f, 255.0f));
  };
  return {adjust(color.r), adjust(color.g), adjust(color.b), color.a};
}

bool CheckCollisionPointRec(Vector2 point, Rectangle rec) {
  return point.x >= rec.x && point.x < rec.x + rec.width && point.y >= rec.y && point.y < rec.y + rec.height;
}
