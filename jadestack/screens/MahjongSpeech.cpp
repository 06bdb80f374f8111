// What Jadestack says while speech is on: a tile by its kind and place, and
// where the round stands.
#include <string>

#include "jadestack/core/TileLayout.h"
#include "jadestack/screens/MahjongScene.h"

namespace jadestack {

std::string MahjongScene::TileName(int tile) const {
  // Slots count half tiles: a tile's row and column are its top left half tile's, from 1.
  const TileSlot slot = Round->Board.Layout->Slots[static_cast<std::size_t>(tile)];
  std::string name = std::string(MemberName(Round->Board.Kinds[static_cast<std::size_t>(tile)])) + " tile, row " +
                     std::to_string(slot.Y / 2 + 1) + ", column " + std::to_string(slot.X / 2 + 1) + ", layer " +
                     std::to_string(slot.Z + 1);
  if (Selected == tile) name += ", chosen";
  return name;
}

std::string MahjongScene::Whereabouts() const {
  const MahjongBoard& board = Round->Board;
  const int left = board.Remaining();
  std::string where = "Jadestack, " + board.Layout->Name + ", " + (left == 1 ? std::string("1 tile left") : std::to_string(left) + " tiles left");
  const int open = board.OpenPairs();
  where += ", " + (open == 1 ? std::string("1 pair open") : std::to_string(open) + " pairs open");
  if (Selected) where += ", " + TileName(*Selected);
  return where;
}

}  // namespace jadestack
