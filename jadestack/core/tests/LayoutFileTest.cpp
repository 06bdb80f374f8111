/*
 * Checks how layout files are parsed and refused, then what the compiled-in layouts look like. The
 * file tests build one valid JSON layout, change a single thing in it and pass the text to
 * LayoutFile::Read, which gives either a layout or a problem text. The later tests go through
 * TileLayout::All and look at names, lookup and shape.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jadestack/core/LayoutFile.h"

namespace jadestack {
namespace {

using Json = nlohmann::json;

// A good file: the bottom layer a full 8 by 6 grid, 16 tiles on it in the middle.
Json GoodFile() {
  // The bottom grid gives 48 slots, indices 0 to 47 row by row, and the upper 4 by 4 block gives
  // 48 to 63, which makes the 64 a file must have. The tests rely on this order when they name
  // slots by index.
  Json slots = Json::array();
  for (int y = 0; y <= 10; y += 2)
    for (int x = 0; x <= 14; x += 2) slots.push_back({x, y, 0});
  for (int y = 2; y <= 8; y += 2)
    for (int x = 4; x <= 10; x += 2) slots.push_back({x, y, 1});
  return Json{{"Name", "Test Yard"}, {"Slots", slots}};
}

// Replaces one entry and leaves the other good, so a refusal can only come from the changed key.
Json With(const std::string& key, Json value) {
  Json file = GoodFile();
  file[key] = std::move(value);
  return file;
}

// The good file with its last slot moved.
Json LastSlotAt(int x, int y, int z) {
  Json file = GoodFile();
  // Replacing a slot instead of adding one keeps the count at 64, so the file is judged by the
  // position and not refused for its number of slots.
  file["Slots"].back() = {x, y, z};
  return file;
}

TEST(LayoutFile, ReadsAGoodFileWithItsTables) {
  const LayoutFile read = LayoutFile::Read(GoodFile().dump());
  ASSERT_TRUE(read.Layout) << read.Problem;
  EXPECT_EQ(read.Layout->Name, "Test Yard");
  ASSERT_EQ(read.Layout->SlotCount(), 64);
  EXPECT_EQ(read.Layout->Slots[48], (TileSlot{4, 2, 1}));
  // The first upper tile lies on the bottom tile at (4, 2), row 1 column 2, and has a right neighbour only.
  EXPECT_EQ(read.Layout->Above[10], (std::vector<int>{48}));
  // Slot 48 at x 4 begins its row on the upper layer, and slot 49 at x 6 touches it on the right.
  EXPECT_TRUE(read.Layout->LeftOf[48].empty());
  EXPECT_EQ(read.Layout->RightOf[48], (std::vector<int>{49}));
}

TEST(LayoutFile, RefusesEveryBadFileWithItsProblem) {
  Json tooFew = GoodFile();
  tooFew["Slots"].erase(tooFew["Slots"].size() - 1);
  Json tooMany = GoodFile();
  // This extra slot rests on the upper block at (6, 4, 1), so only the count is wrong.
  tooMany["Slots"].push_back({6, 4, 2});
  Json twice = GoodFile();
  twice["Slots"].back() = twice["Slots"][0];
  // Problem is a part of the expected message, not all of it. In the position cases, (5, 3, 1)
  // cuts into four upper tiles, (16, 0, 1) is a full tile past the last bottom column at x 14, and
  // (6, 4, 3) has an empty layer 2 beneath it.
  const struct Case {
    std::string Text;
    std::string Problem;
  } cases[] = {
      {"{\"Name\": \"Broken\", \"Slots\": [", "not JSON"},
      {"[]", "not a JSON object"},
      {With("Name", 7).dump(), "no \"Name\" text"},
      {With("Name", "").dump(), "a name of 1 to 24 characters"},
      {With("Name", std::string(25, 'a')).dump(), "a name of 1 to 24 characters"},
      {With("Slots", Json::object()).dump(), "no \"Slots\" list"},
      {With("Slots", Json::array({{0, 0}})).dump(), "not three whole numbers"},
      {With("Slots", Json::array({{0, 0.5, 0}})).dump(), "not three whole numbers"},
      {With("Slots", Json::array({{0, "0", 0}})).dump(), "not three whole numbers"},
      {tooFew.dump(), "63 slots where there must be 64"},
      {tooMany.dump(), "65 slots where there must be 64"},
      {twice.dump(), "the slot [0, 0, 0] appears twice"},
      {LastSlotAt(5, 3, 1).dump(), "overlap"},
      {LastSlotAt(16, 0, 1).dump(), "the slot [16, 0, 1] floats over nothing"},
      {LastSlotAt(6, 4, 3).dump(), "the slot [6, 4, 3] floats over nothing"},
      {LastSlotAt(18, 4, 0).dump(), "the slot [18, 4, 0] lies outside the board area"},
      {LastSlotAt(4, 12, 0).dump(), "lies outside the board area"},
      {LastSlotAt(-2, 4, 0).dump(), "lies outside the board area"},
      {LastSlotAt(6, 4, 5).dump(), "the slot [6, 4, 5] is not on layers 0 to 4"},
      {LastSlotAt(6, 4, -1).dump(), "is not on layers 0 to 4"},
  };
  for (const Case& c : cases) {
    const LayoutFile read = LayoutFile::Read(c.Text);
    EXPECT_FALSE(read.Layout) << c.Text;
    EXPECT_NE(read.Problem.find(c.Problem), std::string::npos) << c.Problem << " | " << read.Problem;
  }
}

TEST(LayoutFile, ANameCountsCharactersNotBytes) {
  // 24 characters, 48 bytes.
  std::string name;
  // Each turn adds one character that takes two bytes in UTF-8. The limit is 24 characters, so
  // counting bytes would refuse this name.
  for (int i = 0; i < 24; ++i) name += "\xC3\xA9";
  EXPECT_TRUE(LayoutFile::Read(With("Name", name).dump()).Layout);
}

TEST(LayoutFile, ATileHalfOverOneBelowAndHalfOverNothingRests) {
  // Over the top right corner of the bottom grid, half of it past the edge.
  EXPECT_TRUE(LayoutFile::Read(LastSlotAt(15, 0, 1).dump()).Layout);
}

TEST(TileLayouts, EveryCompiledInLayoutIsReadWithAUniqueNameTheClassicFirst) {
  const std::vector<TileLayout>& all = TileLayout::All();
  ASSERT_GE(all.size(), 12u);
  EXPECT_EQ(all.front().Name, "Classic");
  // Compares addresses: Classic has to be the list's own first entry, not a copy.
  EXPECT_EQ(&TileLayout::Classic(), &all.front());
  std::set<std::string> names;
  for (const TileLayout& layout : all) {
    // The insert reports false for a name already in the set.
    EXPECT_TRUE(names.insert(layout.Name).second) << layout.Name;
    EXPECT_EQ(TileLayout::Named(layout.Name), &layout);
    EXPECT_EQ(layout.SlotCount(), LayoutFile::Tiles) << layout.Name;
  }
  // The lookup is exact, upper and lower case included.
  EXPECT_EQ(TileLayout::Named("classic"), nullptr);
  EXPECT_EQ(TileLayout::Named("Nowhere"), nullptr);
}

TEST(TileLayouts, ComeInEveryShapeWideAndLowTallAndStackedWithHoles) {
  int low = 0, stacked = 0, holed = 0;
  for (const TileLayout& layout : TileLayout::All()) {
    // The highest layer index, so a top of 1 means two layers and a top of 3 means four. A layout
    // with three layers counts as neither low nor stacked.
    int top = 0;
    std::set<std::pair<int, int>> ground;
    int minX = 99, maxX = 0, minY = 99, maxY = 0;
    for (const TileSlot& s : layout.Slots) {
      top = std::max(top, s.Z);
      if (s.Z != 0) continue;
      ground.insert({s.X, s.Y});
      minX = std::min(minX, s.X), maxX = std::max(maxX, s.X), minY = std::min(minY, s.Y), maxY = std::max(maxY, s.Y);
    }
    low += top <= 1;
    stacked += top >= 3;
    // A hole: a whole-tile place inside the bottom layer's bounds that no bottom tile touches.
    bool hole = false;
    // Steps of 1 also try places shifted by half a tile. In a ring of eight tiles at 0, 2 and 4
    // both ways, the place (2, 2) is 2 away from its nearest neighbours and so untouched, which
    // makes it a hole.
    for (int y = minY + 2; y <= maxY - 2; y += 1)
      for (int x = minX + 2; x <= maxX - 2; x += 1) {
        bool touched = false;
        for (const auto& [gx, gy] : ground) touched |= std::abs(gx - x) < 2 && std::abs(gy - y) < 2;
        hole |= !touched;
      }
    holed += hole;
  }
  EXPECT_GE(low, 2);
  EXPECT_GE(stacked, 3);
  EXPECT_GE(holed, 2);
}

}  // namespace
}  // namespace jadestack
