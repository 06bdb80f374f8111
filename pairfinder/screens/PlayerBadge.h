// A player's round badge: a white-ringed disc in the look's colour with a white
// symbol, the mark of the player on the top bar, the menu and found cards.
#pragma once

#include "pairfinder/core/PlayerLook.h"
#include "platform/raylib.h"

namespace pairfinder::PlayerBadge {

// The disc colour of a look (Circle blue, Triangle orange, Square purple,
// Diamond teal, Star raspberry, Cross brown).
Color ColourOf(PlayerLook look);

// Draws the badge of the look centred on the point with the radius.
void Draw(PlayerLook look, Vector2 centre, float radius);

}  // namespace pairfinder::PlayerBadge
