// jadestack-board-geometry: writes every layout's card on the layout picker,
// its slots, the rectangles its tiles take on the play screen (canvas units)
// and the tables of the freedom rule as JSON on standard output, so that tools such as the screenshot script
// place and free tiles exactly as the game does.
#include <iostream>

#include <nlohmann/json.hpp>

#include "jadestack/core/TileLayout.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/MahjongScene.h"

int main() {
  using jadestack::MahjongScene;
  using jadestack::TileLayout;
  nlohmann::ordered_json layouts = nlohmann::ordered_json::array();
  int index = 0;
  for (const TileLayout& layout : TileLayout::All()) {
    const Rectangle card = jadestack::LayoutPicker::CardArea(index++);
    nlohmann::ordered_json slots = nlohmann::ordered_json::array(), rects = nlohmann::ordered_json::array();
    for (int tile = 0; tile < layout.SlotCount(); ++tile) {
      const jadestack::TileSlot& slot = layout.Slots[static_cast<std::size_t>(tile)];
      slots.push_back({slot.X, slot.Y, slot.Z});
      const Rectangle r = MahjongScene::TileRect(tile, layout);
      rects.push_back({r.x, r.y, r.width, r.height});
    }
    layouts.push_back({{"Name", layout.Name},
                       {"Card", {card.x, card.y, card.width, card.height}},
                       {"Slots", slots},
                       {"Rects", rects},
                       {"Above", layout.Above},
                       {"LeftOf", layout.LeftOf},
                       {"RightOf", layout.RightOf}});
  }
  std::cout << nlohmann::ordered_json{{"Layouts", layouts}}.dump() << '\n';
  return std::cout ? 0 : 1;
}
