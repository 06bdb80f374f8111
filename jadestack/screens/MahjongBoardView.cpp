// The tile board of the play screen: the stack drawn in painter's order, and
// the clicks that reach only the topmost tile under the mouse.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/ScanPath.h"
#include "jadestack/core/TileLayout.h"
#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"

namespace jadestack {

namespace {

constexpr float TileRadius = 10;
constexpr const char* TilePicture = "Images/Jadestack/tile.png";

// The slot indices sorted by a key of their slots; ties keep slot order.
template <class Key>
std::vector<int> SlotsSortedBy(Key key) {
  std::vector<int> order(TileLayout::Slots().size());
  std::iota(order.begin(), order.end(), 0);
  const auto& slots = TileLayout::Slots();
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(slots[a]) < key(slots[b]); });
  return order;
}

}  // namespace

Rectangle MahjongScene::TileRect(int tile) {
  const TileSlot& slot = TileLayout::Slots().at(static_cast<std::size_t>(tile));
  return {TileOrigin.x + static_cast<float>(slot.X) / 2 * TileWidth - static_cast<float>(slot.Z) * 7,
          TileOrigin.y + static_cast<float>(slot.Y) / 2 * TileHeight - static_cast<float>(slot.Z) * 9, TileWidth,
          TileHeight};
}

const std::vector<int>& MahjongScene::DrawOrder() {
  static const std::vector<int> order = SlotsSortedBy([](const TileSlot& s) { return std::tuple(s.Z, s.Y, s.X); });
  return order;
}

const std::vector<int>& MahjongScene::ClickOrder() { return ScanPath::ReadingOrder(); }

int MahjongScene::TileAt(Vector2 point) const {
  const std::vector<int>& order = DrawOrder();
  for (auto tile = order.rbegin(); tile != order.rend(); ++tile)
    if (!Round->Board.Removed[*tile] && CheckCollisionPointRec(point, TileRect(*tile))) return *tile;
  return -1;
}

void MahjongScene::DrawBoard(Gui& gui) {
  Gui::RoundedRect({BoardArea.x, BoardArea.y + 5, BoardArea.width, BoardArea.height}, 22, Theme::LeafDark);
  Gui::RoundedRect(BoardArea, 22, Theme::Leaf);

  const MahjongBoard& board = Round->Board;
  const int hovered = Finished || !gui.Enabled() ? -1 : TileAt(gui.Mouse);
  for (int tile : DrawOrder())
    // The ring, when it shows, is the one highlight: no second one under a resting pointer.
    if (!board.Removed[tile]) DrawTile(gui, tile, tile == hovered && !gui.RingShown());
  if (Finished) return;

  ScanGrid grid(gui);
  for (int tile : ClickOrder()) {
    if (board.Removed[tile] || !MahjongBoard::IsFree(tile, board.Removed)) continue;
    gui.FirstMove(TileRect(tile));
    grid.Row(TileLayout::Slots()[static_cast<std::size_t>(tile)].Y);
    if (gui.Clickable(TileRect(tile), true, tile == hovered)) {
      OnFreeTileClicked(gui, tile);
      return;
    }
  }
  // The click may already have gone to a free tile's pass above or to a header
  // button; only a click still untaken shakes the blocked tile.
  if (hovered >= 0 && !MahjongBoard::IsFree(hovered, board.Removed) && gui.TakeClick()) {
    ShakeTile = hovered;
    ShakeUntil = gui.Time + 0.3f;
    Message = BlockedMessage;
  }
}

void MahjongScene::DrawTile(Gui& gui, int tile, bool hovered) {
  const MahjongBoard& board = Round->Board;
  const bool free = MahjongBoard::IsFree(tile, board.Removed);
  const bool selected = Selected == tile;
  const float z = static_cast<float>(TileLayout::Slots()[static_cast<std::size_t>(tile)].Z);
  Rectangle rect = TileRect(tile);
  if (tile == ShakeTile && gui.Time < ShakeUntil && gui.Moving(ShakeUntil)) rect.x += 4 * std::sin(70 * gui.Time);

  Gui::RoundedRect({rect.x + 10 + 5 * z, rect.y + 12 + 5 * z, TileWidth, TileHeight}, TileRadius,
                   z == 0 ? Theme::Shadow : Theme::ShadowDeep);
  const float lift = selected ? 8.0f : hovered && free ? 4.0f : 0.0f;
  Gui::RoundedRect({rect.x + 7, rect.y - lift + 7, TileWidth, TileHeight}, TileRadius, Theme::Sand);
  const Rectangle face{rect.x, rect.y - lift, TileWidth, TileHeight};
  const Color tint = selected ? Theme::Gold : free ? Theme::White : Theme::Pebble;
  DrawFace(gui, face, board.Kinds[static_cast<std::size_t>(tile)], tint, free ? 1.0f : 0.6f);

  const bool hinted = HintPair && (HintPair->First == tile || HintPair->Second == tile) && gui.Time < HintUntil;
  if (selected)
    Gui::RoundedOutline(face, TileRadius, 5, Theme::Accent);
  else if (hinted) {
    // A dark band on the face's edge reads on the light face, the pulsing glow around it on the board.
    const float pulse = gui.Moving(HintUntil) ? 0.5f + 0.5f * std::sin(6 * gui.Time) : 1;
    Gui::RoundedOutline(Gui::Inset(face, 4, 4), TileRadius - 4, 4, Theme::HintEdge);
    Gui::RoundedOutline(face, TileRadius, 6,
                        ColorAlpha(Theme::Sprout, Theme::HintGlowFaintest + (1 - Theme::HintGlowFaintest) * pulse));
  } else if (hovered && free)
    Gui::RoundedOutline(face, TileRadius, 3, Theme::Gold);
}

void MahjongScene::DrawFace(Gui& gui, Rectangle face, Resource kind, Color tint, float symbolAlpha) {
  gui.Image(gui.Assets.Picture(TilePicture), face, tint);
  const Texture2D symbol = gui.Assets.Symbol(kind);
  gui.Image(symbol, Gui::Contain(symbol, Gui::Inset(face, 10, 12)), ColorAlpha(Theme::White, symbolAlpha));
}

}  // namespace jadestack
