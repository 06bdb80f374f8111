/*
 * Paints a card from back to front: shadow, paper, outline, then the letter and the suit picture
 * in two halves of the inset area. Nothing is kept between calls, and the layout is worked out
 * afresh from the given area.
 */
#include "quadrille/screens/CardFace.h"

#include <string>

#include "ui/Theme.h"

namespace quadrille {

namespace {

constexpr Color Face{255, 253, 246, 255};
constexpr float Radius = 12;

}  // namespace

void CardFace::Draw(Gui& gui, const Card& card, Rectangle area) {
  Rectangle shadow{area.x + 3, area.y + 5, area.width, area.height};
  Gui::RoundedRect(shadow, Radius, Theme::Shadow);
  Gui::RoundedRect(area, Radius, Face);
  Gui::RoundedOutline(area, Radius, 2, Theme::Sand);

  Rectangle inner = Gui::Inset(area, 8, 6);
  bool landscape = area.width >= area.height;
  Rectangle letterHalf = inner;
  Rectangle suitHalf = inner;
  if (landscape) {
    letterHalf.width = suitHalf.width = inner.width * 0.5f;
    suitHalf.x += letterHalf.width;
  } else {
    letterHalf.height = suitHalf.height = inner.height * 0.5f;
    suitHalf.y += letterHalf.height;
  }

  // The letter's size follows the card, not the text-size setting: it is part of the picture.
  const Font& bold = gui.Assets().Bold;
  const std::string letter = card.Letter();
  // A wide card 100 high starts with a letter of size 72, a tall one with 50, as its letter has
  // only the upper half.
  float size = (landscape ? 0.72f : 0.5f) * area.height;
  float width = gui.Measure(bold, letter, size).x;
  // Only ever shrinks: a letter 50 wide in a half of 40 is scaled by 0.8. Centring needs the final
  // size, hence the second measurement.
  if (width > letterHalf.width) size *= letterHalf.width / width;
  Vector2 measured = gui.Measure(bold, letter, size);
  Vector2 at{letterHalf.x + (letterHalf.width - measured.x) * 0.5f,
             letterHalf.y + (letterHalf.height - measured.y) * 0.5f};
  gui.Text(bold, letter, at, size, card.IsRed() ? Red : Theme::Ink);

  // The file name is built from the enum member's name, so renaming a suit means renaming its
  // picture.
  Texture2D suit = gui.Assets().Picture("Images/Quadrille/suits/" + std::string(MemberName(card.Suit)) + ".png");
  Rectangle box = Gui::Inset(suitHalf, suitHalf.width * 0.1f, suitHalf.height * 0.1f);
  gui.Image(suit, Gui::Contain(suit, box), Theme::White);
}

}  // namespace quadrille
