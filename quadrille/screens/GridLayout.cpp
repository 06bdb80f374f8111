/*
 * Works out the grid screen's rectangles from fixed measures and the numbers passed in, without
 * any state. Drawing, hover tests, clicks and the ring's moves ask the same functions, so a change
 * here moves them together.
 */
#include "quadrille/screens/GridLayout.h"

namespace quadrille::GridLayout {

namespace {

constexpr float Left = 50, Top = 266, Gap = 8;
constexpr float SignWidth = 130, ColumnSignHeight = 92, DiagonalHeight = 43, DiagonalStep = 49;
constexpr float PanelX = 936, PanelWidth = 632, ButtonWidth = 310, ButtonHeight = 72;
constexpr float ColumnStep = 322, RowStep = 84, RowGap = 12, BlockBottom = 976;

}  // namespace

Vector2 CellSize(std::int32_t size) {
  float n = static_cast<float>(size);
  // Each cell gives up one gap, the last one too, which parts the places from the signs. Side 5
  // gives 134.8 by 112, side 3 gives 230 by 192.
  return {(714 - Gap * n) / n, (600 - Gap * n) / n};
}

Rectangle PlaceRect(std::int32_t size, std::int32_t place) {
  Vector2 cell = CellSize(size);
  float column = static_cast<float>(place % size), row = static_cast<float>(place / size);
  return {Left + column * (cell.x + Gap), Top + row * (cell.y + Gap), cell.x, cell.y};
}

Rectangle SignRect(std::int32_t size, std::int32_t line) {
  Vector2 cell = CellSize(size);
  float n = static_cast<float>(size);
  float right = Left + n * (cell.x + Gap), below = Top + n * (cell.y + Gap);
  if (line < size) return {right, Top + static_cast<float>(line) * (cell.y + Gap), SignWidth, cell.y};
  if (line < 2 * size)
    return {Left + static_cast<float>(line - size) * (cell.x + Gap), below, cell.x, ColumnSignHeight};
  return {right, below + static_cast<float>(line - 2 * size) * DiagonalStep, SignWidth, DiagonalHeight};
}

bool IsDiagonal(std::int32_t size, std::int32_t line) { return line >= 2 * size; }

float ButtonsTop(int count) {
  // Rounds up to whole rows: 5 buttons need 3 rows and start at 976 - 216 - 24 = 736.
  float rows = static_cast<float>((count + 1) / 2);
  return BlockBottom - rows * ButtonHeight - (rows - 1) * RowGap;
}

Rectangle ButtonRect(int index, int count) {
  float top = ButtonsTop(count);
  // Index 4 of 5 is last and in the left column, so it takes the full 632.
  bool alone = index == count - 1 && index % 2 == 0;
  return {PanelX + ColumnStep * static_cast<float>(index % 2), top + static_cast<float>(index / 2) * RowStep,
          alone ? PanelWidth : ButtonWidth, ButtonHeight};
}

// Ends 20 above the buttons: with 5 of them the height is 468, from 248 to 716.
Rectangle SidePanel(int buttonCount) { return {PanelX, 248, PanelWidth, ButtonsTop(buttonCount) - 268}; }

}  // namespace quadrille::GridLayout
