// How one playing card looks: a paper face with the rank's letter and the suit's
// picture, side by side on a wide card and stacked on a tall one.
#pragma once

#include "platform/raylib.h"
#include "quadrille/core/Card.h"
#include "ui/Gui.h"

namespace quadrille {

struct CardFace {
  // The red of hearts and diamonds.
  static constexpr Color Red{196, 38, 29, 255};

  // Draws the card to fill the area: letter left and suit right when the area is
  // at least as wide as high, letter above and suit below otherwise.
  static void Draw(Gui& gui, const Card& card, Rectangle area);
};

}  // namespace quadrille
