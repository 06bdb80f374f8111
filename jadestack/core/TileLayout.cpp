#include "jadestack/core/TileLayout.h"

#include <cstdlib>
#include <functional>

namespace jadestack {
namespace {

struct Tables {
  std::vector<TileSlot> Slots;
  std::vector<std::vector<int>> Above;
  std::vector<std::vector<int>> LeftOf;
  std::vector<std::vector<int>> RightOf;
};

void AddLayer(std::vector<TileSlot>& slots, int z, int firstColumn, int lastColumn, int firstRow, int lastRow,
              bool cutCorners) {
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const bool edgeColumn = column == firstColumn || column == lastColumn;
      const bool edgeRow = row == firstRow || row == lastRow;
      if (cutCorners && edgeColumn && edgeRow) continue;
      slots.push_back(TileSlot{column * 2, row * 2, z});
    }
  }
}

using SlotTest = std::function<bool(const TileSlot& tile, const TileSlot& candidate)>;

std::vector<std::vector<int>> Related(const std::vector<TileSlot>& slots, const SlotTest& test) {
  std::vector<std::vector<int>> table(slots.size());
  for (std::size_t t = 0; t < slots.size(); ++t) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (test(slots[t], slots[i])) table[t].push_back(static_cast<int>(i));
    }
  }
  return table;
}

Tables Build() {
  Tables tables;
  AddLayer(tables.Slots, 0, 0, 7, 0, 5, true);
  AddLayer(tables.Slots, 1, 2, 5, 1, 4, false);
  AddLayer(tables.Slots, 2, 3, 4, 2, 3, false);
  tables.Above = Related(tables.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z + 1 && std::abs(c.X - t.X) < 2 && std::abs(c.Y - t.Y) < 2;
  });
  tables.LeftOf = Related(tables.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z && std::abs(c.Y - t.Y) < 2 && c.X == t.X - 2;
  });
  tables.RightOf = Related(tables.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z && std::abs(c.Y - t.Y) < 2 && c.X == t.X + 2;
  });
  return tables;
}

const Tables& Layout() {
  static const Tables tables = Build();
  return tables;
}

}  // namespace

const std::vector<TileSlot>& TileLayout::Slots() { return Layout().Slots; }

const std::vector<std::vector<int>>& TileLayout::Above() { return Layout().Above; }

const std::vector<std::vector<int>>& TileLayout::LeftOf() { return Layout().LeftOf; }

const std::vector<std::vector<int>>& TileLayout::RightOf() { return Layout().RightOf; }

int TileLayout::SlotCount() { return static_cast<int>(Layout().Slots.size()); }

}  // namespace jadestack
