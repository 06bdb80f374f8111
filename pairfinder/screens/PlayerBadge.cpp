/*
 * Paints a badge as layers from back to front: a white disc, a smaller coloured disc and a white
 * symbol, each sized as a fraction of the badge's radius.
 */
#include "pairfinder/screens/PlayerBadge.h"

#include <array>
#include <cmath>
#include <numbers>

#include "pairfinder/screens/FillTriangle.h"
#include "ui/Theme.h"

namespace pairfinder::PlayerBadge {

namespace {

// Screen y grows downwards, so angles run clockwise: 0 is to the right and -90 straight up.
Vector2 AtAngle(Vector2 centre, float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
}

// Each point is its own triangle on top of a triangle towards the centre, so the
// star needs no concave fill.
void DrawStar(Vector2 centre, float outer) {
  // The points are 72 degrees apart and their inner corners lie 36 degrees to each side.
  // Neighbours thus share a corner: the first point's right one is at -54, and so is the second's
  // left one, -18 - 36.
  for (int i = 0; i < 5; ++i) {
    const float angle = -90.0f + 72.0f * static_cast<float>(i);
    const Vector2 tip = AtAngle(centre, outer, angle);
    const Vector2 left = AtAngle(centre, 0.45f * outer, angle - 36);
    const Vector2 right = AtAngle(centre, 0.45f * outer, angle + 36);
    FillTriangle(tip, left, right, Theme::White);
    FillTriangle(centre, left, right, Theme::White);
  }
}

// DrawPoly puts a corner at the given angle: -90 points the triangle up, 45 gives the square level
// sides and 0 stands the diamond on its tip.
void DrawSymbol(PlayerLook look, Vector2 centre, float s) {
  switch (look) {
    case PlayerLook::Circle: DrawCircleV(centre, 0.85f * s, Theme::White); break;
    case PlayerLook::Triangle: DrawPoly(centre, 3, 1.1f * s, -90, Theme::White); break;
    case PlayerLook::Square: DrawPoly(centre, 4, 1.1f * s, 45, Theme::White); break;
    case PlayerLook::Diamond: DrawPoly(centre, 4, 1.15f * s, 0, Theme::White); break;
    case PlayerLook::Star: DrawStar(centre, 1.25f * s); break;
    case PlayerLook::Cross:
      DrawRectangleRec({centre.x - s, centre.y - 0.3f * s, 2 * s, 0.6f * s}, Theme::White);
      DrawRectangleRec({centre.x - 0.3f * s, centre.y - s, 0.6f * s, 2 * s}, Theme::White);
      break;
  }
}

}  // namespace

Color ColourOf(PlayerLook look) {
  static constexpr std::array<Color, 6> Colours{Theme::Hex(0x1565C0), Theme::Hex(0xBF5200), Theme::Hex(0x7B3FA0),
                                                Theme::Hex(0x007164), Theme::Hex(0xAD1C54), Theme::Hex(0x62463A)};
  const auto index = static_cast<std::size_t>(look);
  // The colours stand in the order of the enumerators, and a value beyond the sixth falls back to
  // the first.
  return index < Colours.size() ? Colours[index] : Colours[0];
}

void Draw(PlayerLook look, Vector2 centre, float radius) {
  DrawCircleV(centre, radius, Theme::White);
  DrawCircleV(centre, 0.92f * radius, ColourOf(look));
  DrawSymbol(look, centre, 0.58f * radius);
}

}  // namespace pairfinder::PlayerBadge
