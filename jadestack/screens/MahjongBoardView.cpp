// The tile board of the play screen: the stack drawn in painter's order, and
// the clicks that reach only the topmost tile under the mouse.
#include <algorithm>
#include <cmath>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/TileLayout.h"
#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"

namespace jadestack {

namespace {

constexpr float TileRadius = 10;
constexpr const char* TilePicture = "Images/Jadestack/tile.png";

}  // namespace

// Where a ground-layer slot at X 0, Y 0 would lie so that the whole layout is centred in the board
// area. Slots count in half tiles: X from 2 to 10 spans four tile widths plus the last tile
// itself, and the 7 is the edge DrawTile paints beyond the face. The shift of raised layers is not
// counted. The layout needs at least one slot, as the extremes are dereferenced unchecked.
Vector2 MahjongScene::TileOrigin(const TileLayout& layout) {
  const auto [left, right] = std::minmax_element(layout.Slots.begin(), layout.Slots.end(),
                                                 [](const TileSlot& a, const TileSlot& b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(layout.Slots.begin(), layout.Slots.end(),
                                                 [](const TileSlot& a, const TileSlot& b) { return a.Y < b.Y; });
  const float width = static_cast<float>(right->X - left->X) / 2 * TileWidth + TileWidth + 7;
  const float height = static_cast<float>(bottom->Y - top->Y) / 2 * TileHeight + TileHeight + 7;
  return {BoardArea.x + (BoardArea.width - width) / 2 - static_cast<float>(left->X) / 2 * TileWidth,
          BoardArea.y + (BoardArea.height - height) / 2 - static_cast<float>(top->Y) / 2 * TileHeight};
}

// Each layer moves a tile 7 left and 9 up, so one at Z 2 sits 14 left and 18 up of its ground
// place. The lift and shake of DrawTile are not included, so the clickable area stays put. An
// index outside the layout throws.
Rectangle MahjongScene::TileRect(int tile, const TileLayout& layout) {
  const TileSlot& slot = layout.Slots.at(static_cast<std::size_t>(tile));
  const Vector2 origin = TileOrigin(layout);
  return {origin.x + static_cast<float>(slot.X) / 2 * TileWidth - static_cast<float>(slot.Z) * 7,
          origin.y + static_cast<float>(slot.Y) / 2 * TileHeight - static_cast<float>(slot.Z) * 9, TileWidth,
          TileHeight};
}

int MahjongScene::TileUnderPointer(const Gui& gui) const {
  const std::vector<int>& order = Round->Board.Layout->PaintOrder;
  // Backwards through the paint order, so the first hit is the tile painted last there. Blocked
  // tiles count too and hide whatever lies under them; -1 means no tile.
  for (auto tile = order.rbegin(); tile != order.rend(); ++tile)
    if (!Round->Board.Removed[*tile] && gui.PointerIn(TileRect(*tile))) return *tile;
  return -1;
}

void MahjongScene::DrawBoard(Gui& gui) {
  Gui::RoundedRect({BoardArea.x, BoardArea.y + 5, BoardArea.width, BoardArea.height}, 22, Theme::LeafDark);
  Gui::RoundedRect(BoardArea, 22, Theme::Leaf);

  const MahjongBoard& board = Round->Board;
  // Found once, before any click can change the board; -1 also switches off the hover look and the
  // blocked-tile shake below.
  const int hovered = Finished || !gui.Enabled() ? -1 : TileUnderPointer(gui);
  for (int tile : board.Layout->PaintOrder)
    // The ring, when it shows, is the one highlight: no second one under a resting pointer.
    if (!board.Removed[tile]) DrawTile(gui, tile, tile == hovered && !gui.RingShown());
  if (Finished) return;

  ScanGrid grid(gui);
  for (int tile : board.Layout->ReadingOrder) {
    if (!board.IsFree(tile)) continue;
    gui.FirstMove(TileRect(tile));
    grid.Row(board.Layout->Slots[static_cast<std::size_t>(tile)].Y);
    gui.Name([&] { return TileName(tile); });
    // Tile rectangles can overlap, so the last argument lets the pointer count only for the
    // topmost tile.
    if (gui.Clickable(TileRect(tile), true, tile == hovered)) {
      OnFreeTileClicked(gui, tile);
      // The click may have removed tiles or ended the season, so neither the loop nor `hovered`
      // can be relied on any more.
      return;
    }
  }
  // The click may already have gone to a free tile's pass above or to a header
  // button; only a click still untaken shakes the blocked tile.
  if (hovered >= 0 && !board.IsFree(hovered) && gui.TakeClick()) {
    // The tiles are already drawn by now, so the shake first shows in the next frame.
    ShakeTile = hovered;
    ShakeUntil = gui.Time() + 0.3f;
    Message = BlockedMessage;
  }
}

void MahjongScene::DrawTile(Gui& gui, int tile, bool hovered) {
  const MahjongBoard& board = Round->Board;
  const bool free = board.IsFree(tile);
  const bool selected = Selected == tile;
  const float z = static_cast<float>(board.Layout->Slots[static_cast<std::size_t>(tile)].Z);
  Rectangle rect = TileRect(tile);
  // Moves only this local copy, by up to 4 either way; at 70 radians a second the 0.3 seconds hold
  // a little over three swings.
  if (tile == ShakeTile && gui.Time() < ShakeUntil && gui.Moving(ShakeUntil)) rect.x += 4 * std::sin(70 * gui.Time());

  // The shadow falls farther from higher tiles: 10 and 12 away on the ground layer, 20 and 22 at Z
  // 2. It ignores the lift, so a raised tile parts from it.
  Gui::RoundedRect({rect.x + 10 + 5 * z, rect.y + 12 + 5 * z, TileWidth, TileHeight}, TileRadius,
                   z == 0 ? Theme::Shadow : Theme::ShadowDeep);
  // Selection outranks hovering, and a blocked tile does not rise under the pointer.
  const float lift = selected ? 8.0f : hovered && free ? 4.0f : 0.0f;
  Gui::RoundedRect({rect.x + 7, rect.y - lift + 7, TileWidth, TileHeight}, TileRadius, Theme::Sand);
  const Rectangle face{rect.x, rect.y - lift, TileWidth, TileHeight};
  const Color tint = selected ? Theme::Gold : free ? Theme::White : Theme::Pebble;
  DrawFace(gui, face, board.Kinds[static_cast<std::size_t>(tile)], tint, free ? 1.0f : 0.6f);

  // HintPair stays set after the glow runs out, so the time has to be checked as well.
  const bool hinted = HintPair && (HintPair->First == tile || HintPair->Second == tile) && gui.Time() < HintUntil;
  if (selected)
    Gui::RoundedOutline(face, TileRadius, 5, Theme::Accent);
  else if (hinted) {
    // A dark band on the face's edge reads on the light face, the pulsing glow around it on the board.
    const float pulse = gui.Moving(HintUntil) ? 0.5f + 0.5f * std::sin(6 * gui.Time()) : 1;
    Gui::RoundedOutline(Gui::Inset(face, 4, 4), TileRadius - 4, 4, Theme::HintEdge);
    // The pulse runs from 0 to 1 about once a second, taking the opacity from HintGlowFaintest to
    // full; without motion it stays full.
    Gui::RoundedOutline(face, TileRadius, 6,
                        ColorAlpha(Theme::Sprout, Theme::HintGlowFaintest + (1 - Theme::HintGlowFaintest) * pulse));
  } else if (hovered && free)
    Gui::RoundedOutline(face, TileRadius, 3, Theme::Gold);
}

// The tint colours only the tile picture; the symbol keeps its own colours and just fades.
// DrawEffects uses this too, for the shrinking ghosts of matched tiles.
void MahjongScene::DrawFace(Gui& gui, Rectangle face, Resource kind, Color tint, float symbolAlpha) {
  gui.Image(gui.Assets().Picture(TilePicture), face, tint);
  const Texture2D symbol = gui.Assets().Symbol(kind);
  gui.Image(symbol, Gui::Contain(symbol, Gui::Inset(face, 10, 12)), ColorAlpha(Theme::White, symbolAlpha));
}

}  // namespace jadestack
