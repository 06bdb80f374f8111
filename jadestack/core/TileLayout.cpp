/*
 * Turns plain slot positions into layouts with their neighbour tables and orders worked out, and
 * keeps the compiled-in ones in one shared list. Of does the geometry by comparing every slot with
 * every other. ReadAll parses the embedded files through LayoutFile, and All, Classic and Named
 * hand out references or pointers into the list it fills.
 */
#include "jadestack/core/TileLayout.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "assets/JadestackLayoutsAssets.h"
#include "jadestack/core/LayoutFile.h"

namespace jadestack {
namespace {

using SlotTest = std::function<bool(const TileSlot& tile, const TileSlot& candidate)>;

// Row t gets every i that passes the test, ascending because i only rises. A slot is also tested
// against itself, so a test has to fail for two equal slots.
std::vector<std::vector<int>> Related(const std::vector<TileSlot>& slots, const SlotTest& test) {
  std::vector<std::vector<int>> table(slots.size());
  for (std::size_t t = 0; t < slots.size(); ++t) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (test(slots[t], slots[i])) table[t].push_back(static_cast<int>(i));
    }
  }
  return table;
}

// The slot indices sorted by a key of their slots; ties keep slot order.
template <class Key>
std::vector<int> SortedBy(const std::vector<TileSlot>& slots, Key key) {
  std::vector<int> order(slots.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return key(slots[static_cast<std::size_t>(a)]) < key(slots[static_cast<std::size_t>(b)]);
  });
  return order;
}

std::vector<TileLayout> ReadAll() {
  std::vector<TileLayout> layouts;
  for (const AssetFile& file : JadestackLayoutsAssets()) {
    const std::string_view text(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size());
    LayoutFile read = LayoutFile::Read(text);
    // The files are the program's own; the tests read every one, so this is a broken build.
    if (!read.Layout) throw std::logic_error(std::string(file.Path) + ": " + read.Problem);
    layouts.push_back(std::move(*read.Layout));
  }
  // Classic takes the front of this list, which needs at least one entry.
  if (layouts.empty()) throw std::logic_error("no Jadestack layout is compiled in");
  return layouts;
}

}  // namespace

TileLayout TileLayout::Of(std::string name, std::vector<TileSlot> slots) {
  TileLayout layout;
  layout.Name = std::move(name);
  layout.Slots = std::move(slots);
  // A tile is two units wide and high, so two overlap when both distances are under 2: (5, 3, 1)
  // lies on (4, 2, 0), but (6, 2, 1) does not.
  layout.Above = Related(layout.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z + 1 && std::abs(c.X - t.X) < 2 && std::abs(c.Y - t.Y) < 2;
  });
  // Rows may be half a tile apart, so one side can hold two neighbours: (4, 3) has both (2, 2) and
  // (2, 4) on its left.
  layout.LeftOf = Related(layout.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z && std::abs(c.Y - t.Y) < 2 && c.X == t.X - 2;
  });
  layout.RightOf = Related(layout.Slots, [](const TileSlot& t, const TileSlot& c) {
    return c.Z == t.Z && std::abs(c.Y - t.Y) < 2 && c.X == t.X + 2;
  });
  // Turns the three tables round: if B is listed above or beside A, taking B can free A, so A goes
  // into B's row.
  layout.Dependents.resize(layout.Slots.size());
  for (const auto* relation : {&layout.Above, &layout.LeftOf, &layout.RightOf})
    for (std::size_t tile = 0; tile < layout.Slots.size(); ++tile)
      for (int other : (*relation)[tile])
        layout.Dependents[static_cast<std::size_t>(other)].push_back(static_cast<int>(tile));
  layout.ReadingOrder = SortedBy(layout.Slots, [](const TileSlot& s) { return std::pair(s.Y, s.X); });
  layout.PaintOrder = SortedBy(layout.Slots, [](const TileSlot& s) { return std::tuple(s.Z, s.Y, s.X); });
  return layout;
}

const std::vector<TileLayout>& TileLayout::All() {
  // Built on the first call and kept until the program ends, so pointers to its layouts can be
  // held and compared.
  static const std::vector<TileLayout> layouts = ReadAll();
  return layouts;
}

const TileLayout& TileLayout::Classic() { return All().front(); }

const TileLayout* TileLayout::Named(std::string_view name) {
  for (const TileLayout& layout : All())
    if (layout.Name == name) return &layout;
  return nullptr;
}

}  // namespace jadestack
