// Where the grid screen's parts sit on the 1600 by 1000 canvas. The places
// always span x 50 to 756 and y 266 to 858, whatever the grid's side.
#pragma once

#include <cstdint>

#include "platform/raylib.h"

namespace quadrille::GridLayout {

inline constexpr Rectangle Board{32, 248, 880, 728};           // the green board
inline constexpr Rectangle BoardShadow{32, 253, 880, 728};     // the board's shadow, 5 lower
inline constexpr Rectangle NextGridButton{964, 498, 576, 84};  // shown while a full grid waits

// The size of one place on a grid of side size.
Vector2 CellSize(std::int32_t size);
// The place's rectangle; place = row × size + column.
Rectangle PlaceRect(std::int32_t size, std::int32_t place);
// The rectangle of a line's sign: right of a row, below a column, and the two
// diagonals stacked in the bottom right corner. Lines are numbered rows first,
// then columns, then the main and the other diagonal.
Rectangle SignRect(std::int32_t size, std::int32_t line);
// Whether a line is one of the two diagonals.
bool IsDiagonal(std::int32_t size, std::int32_t line);

// The top of the button block, which always ends at y 976.
float ButtonsTop(int count);
// The rectangle of button i of count, two to a row; a last button alone in its row spans both.
Rectangle ButtonRect(int index, int count);
// The side panel above the button block.
Rectangle SidePanel(int buttonCount);

}  // namespace quadrille::GridLayout
