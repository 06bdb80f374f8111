/*
 * Measures bold text, shrinks it in proportion when it is too wide, and centres it by its size
 * after fitting.
 */
#include "pairfinder/screens/CardText.h"

namespace pairfinder::CardText {

float Fit(Gui& gui, std::string_view text, float size, float width) {
  const float measured = gui.Measure(gui.Assets().Bold, text, size).x;
  // Returning here for a zero measure also keeps the division below from dividing by zero.
  if (measured <= width || measured <= 0) return size;
  return width > 0 ? size * width / measured : 0;
}

void Centred(Gui& gui, std::string_view text, Rectangle area, float size, float width, Color colour) {
  const float fitted = Fit(gui, text, size, width);
  const Vector2 measured = gui.Measure(gui.Assets().Bold, text, fitted);
  gui.Text(gui.Assets().Bold, text, {area.x + (area.width - measured.x) / 2, area.y + (area.height - measured.y) / 2},
           fitted, colour);
}

}  // namespace pairfinder::CardText
