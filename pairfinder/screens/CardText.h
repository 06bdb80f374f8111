// Bold text on cards, sized in card pixels rather than by the text-size setting.
#pragma once

#include <string_view>

#include "platform/raylib.h"
#include "ui/Gui.h"

namespace pairfinder::CardText {

// The size, made smaller in proportion when the text would be wider than the width.
float Fit(Gui& gui, std::string_view text, float size, float width);

// Draws the text fitted to the width and centred on the area both ways.
void Centred(Gui& gui, std::string_view text, Rectangle area, float size, float width, Color colour);

}  // namespace pairfinder::CardText
