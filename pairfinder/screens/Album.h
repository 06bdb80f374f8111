// How Pairfinder's table and cards look: the table backdrop, the card grid, the
// patterned backs with an optional place label, and the paper fronts with a
// picture or words, a caption, a footer and, once found, photo mounts. Card and
// label text is a fixed share of the card's size and ignores the text-size setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pairfinder/core/CardFace.h"
#include "pairfinder/core/CardFront.h"
#include "platform/raylib.h"
#include "ui/Gui.h"

namespace pairfinder::Album {

// The table picture as the screen's backdrop.
void DrawTable(Gui& gui);

// The asset path of the table picture.
inline constexpr std::string_view TablePath = "Images/Pairfinder/table.png";

// The asset path of the picture a front shows, or none when it shows words
// (a letter's capital and small letter, or any card when the face is Words).
std::optional<std::string> PictureOf(const CardFront& front, CardFace face);

// Loads the table and these fronts' pictures side by side (Assets::Preload), so
// that the first frame showing them does not decode them one after another;
// each picture at the size it is drawn on a card that large, with a footer or not.
void Preload(Gui& gui, const std::vector<CardFront>& fronts, CardFace face, Rectangle card, bool footer);

// The size a front's picture is drawn at on the card (with a footer or not):
// held at about that size, with a chain for the narrower card of a turn.
platform::DrawnAtMost PictureOnScreen(const Gui& gui, Rectangle card, bool footer);

// The rectangle of card index in a grid of columns by count / columns cards laid
// out in the area: 12 apart, rows filling the height, cards at most 1.5 times as
// wide as high, the block centred across.
Rectangle PlaceOf(int index, int columns, int count, Rectangle area);

// A card back with the pattern (used modulo 2), brighter when hovered, with the
// label on its plaque when given.
void DrawBack(Gui& gui, Rectangle area, int pattern, bool hovered, std::optional<std::string_view> label);

// A card front: the front's picture with its name as caption, or its words (a
// letter's capital and small letter, or any card when the face is Words), the
// footer when given, and the darker picture area with mounts when found.
void DrawFront(Gui& gui, Rectangle area, const CardFront& front, CardFace face, std::optional<std::string_view> footer,
               bool found);

// The plain paper of a front with its shadow, without content.
void DrawPaper(Rectangle area);

// A small tag with the text in the area's top left corner.
void DrawLabel(Gui& gui, std::string_view text, Rectangle area);

}  // namespace pairfinder::Album
