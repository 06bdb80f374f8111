/*
 * Checks how MahjongSave turns a round into JSON and back. PlayedRound supplies a round with some
 * history; the tests write it, change the JSON where needed and read it again. Read gives an
 * optional: shapes it tolerates must produce one exact round, and unusable ones no value at all.
 * The table tests change a fresh copy for each case, so that one change cannot hide another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

#include "jadestack/core/MahjongSave.h"

namespace jadestack {
namespace {

using Json = nlohmann::ordered_json;

// A round in the middle of play: matches standing, one undone, a hint used, a streak going.
MahjongRound PlayedRound(const TileLayout& layout = TileLayout::Classic()) {
  // The fixed seed makes each call with the same layout return the same round.
  std::mt19937 random(17);
  VillageHelp help;
  help.WindGivesSun = true;
  MahjongRound round = MahjongRound::Start(help, random, layout);
  for (int i = 0; i < 5; ++i) {
    // A deal can run out of pairs before five matches; such turns are skipped, since an empty
    // optional must not be read.
    const std::optional<TilePair> pair = round.Board.FindPair();
    if (pair) {
      // EXPECT is used because the fatal ASSERT macros of GoogleTest only work in functions
      // returning void. The second tile is clicked first, so A and B are not simply in the order
      // FindPair gave.
      EXPECT_TRUE(round.Match(pair->Second, pair->First, help));
    }
  }
  // Puts the last pair back, which also guarantees that the hint below has a pair to show.
  EXPECT_TRUE(round.Undo());
  EXPECT_TRUE(round.UseHint());
  return round;
}

// ordered_json keeps its keys in the order they were inserted, so the result shows the order of
// writing and not an alphabetical one.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(MahjongSave, WrittenRoundReadsBackEqual) {
  const MahjongRound round = PlayedRound();
  ASSERT_GE(round.History.size(), 2u);
  ASSERT_FALSE(round.Earned.IsEmpty());

  const Json written = MahjongSave::Write(round);
  // A failed read gives an empty optional, which never equals a round, so this checks success and
  // content at once. The undone match is not written, and the comparison of rounds does not look
  // at it.
  EXPECT_EQ(MahjongSave::Read(written), round);
  // Through the text of the save file as well.
  EXPECT_EQ(MahjongSave::Read(Json::parse(written.dump(2))), round);
}

TEST(MahjongSave, EveryLayoutReadsBackAsItself) {
  for (const TileLayout& layout : TileLayout::All()) {
    const MahjongRound round = PlayedRound(layout);
    const Json written = MahjongSave::Write(round);
    EXPECT_EQ(written["Layout"], layout.Name);
    const std::optional<MahjongRound> read = MahjongSave::Read(Json::parse(written.dump()));
    ASSERT_TRUE(read) << layout.Name;
    // Compares addresses: Read must point the board at the shared layout in All and not at a copy
    // with the same content.
    EXPECT_EQ(read->Board.Layout, &layout);
    EXPECT_EQ(*read, round) << layout.Name;
  }
}

TEST(MahjongSave, ABoardNamingNoLayoutIsTheClassic) {
  const MahjongRound round = PlayedRound(TileLayout::All()[2]);
  Json written = MahjongSave::Write(round);
  // Without the name the stored slots are taken as those of the classic layout. The kinds stay
  // slot for slot as they were, although the tiles now lie elsewhere.
  written.erase("Layout");
  const std::optional<MahjongRound> read = MahjongSave::Read(written);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Board.Layout, &TileLayout::Classic());
  EXPECT_EQ(read->Board.Kinds, round.Board.Kinds);
}

TEST(MahjongSave, WritesThePropertiesInOrderWithNamesForKinds) {
  const MahjongRound round = PlayedRound();
  const Json written = MahjongSave::Write(round);
  EXPECT_EQ(Keys(written), (std::vector<std::string>{"Layout", "Board", "Earned", "HintsLeft", "ShufflesLeft",
                                                     "LastKind", "History"}));
  EXPECT_EQ(written["Layout"], "Classic");
  EXPECT_EQ(Keys(written["Board"]), (std::vector<std::string>{"Kinds", "Removed"}));
  EXPECT_EQ(written["Board"]["Kinds"][0], std::string(MemberName(round.Board.Kinds[0])));
  EXPECT_EQ(written["Board"]["Removed"].size(), 64u);
  // LastKind may be read without a check because PlayedRound leaves matches standing after its one
  // Undo.
  EXPECT_EQ(written["LastKind"], std::string(MemberName(*round.LastKind)));
  EXPECT_EQ(written["HintsLeft"], round.HintsLeft);

  const Json& first = written["History"][0];
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"A", "B", "Kind", "Gains", "PreviousKind"}));
  // The first match of a round has no kind before it; that is written as an explicit null and the
  // key is kept.
  EXPECT_EQ(first["PreviousKind"], nullptr);
  EXPECT_EQ(first["A"], round.History[0].A);
}

TEST(MahjongSave, FreshRoundWritesAnEmptyTallyAndNoLastKind) {
  std::mt19937 random(1);
  const Json written = MahjongSave::Write(MahjongRound::Start(VillageHelp{}, random));
  // An empty tally is still an object with an empty Counts inside, and a missing last kind is
  // null.
  EXPECT_EQ(written["Earned"], Json::parse(R"({"Counts": {}})"));
  EXPECT_EQ(written["LastKind"], nullptr);
  EXPECT_EQ(written["History"], Json::array());
  EXPECT_EQ(written["HintsLeft"], 3);
  EXPECT_EQ(written["ShufflesLeft"], 1);
}

// Each case changes the JSON with one function and the expected round with the other. Kinds may be
// given by name or by number, such as 4 for Blossom or the key "2" for Water.
TEST(MahjongSave, AcceptsTheLenientShapes) {
  const MahjongRound round = PlayedRound();
  const Json written = MahjongSave::Write(round);
  const struct {
    const char* name;
    std::function<void(Json&)> change;
    std::function<void(MahjongRound&)> expected;
  } cases[] = {
      {"LastKind missing", [](Json& v) { v.erase("LastKind"); }, [](MahjongRound& r) { r.LastKind.reset(); }},
      {"LastKind as a number", [](Json& v) { v["LastKind"] = 4; },
       [](MahjongRound& r) { r.LastKind = Resource::Blossom; }},
      {"an extra Remaining", [](Json& v) { v["Remaining"] = 12; }, [](MahjongRound&) {}},
      {"counters missing",
       [](Json& v) {
         // Missing counters read as 0, not as the 3 hints and 1 shuffle of a new round.
         v.erase("HintsLeft");
         v.erase("ShufflesLeft");
       },
       [](MahjongRound& r) { r.HintsLeft = r.ShufflesLeft = 0; }},
      {"kinds as numbers",
       [](Json& v) {
         // Turns each name into its number; the board read back must be the same, so the expected
         // round is left alone.
         for (Json& kind : v["Board"]["Kinds"])
           kind = static_cast<int>(*ParseMember<Resource>(kind.get<std::string>()));
       },
       [](MahjongRound&) {}},
      {"a count keyed by number", [](Json& v) { v["Earned"]["Counts"] = Json::parse(R"({"2": 5})"); },
       [](MahjongRound& r) {
         // Read takes the tally as it stands: these 5 Water do not follow from the gains in
         // History, and the round is accepted.
         r.Earned = ResourceBag::Of({{Resource::Water, 5}});
       }},
      {"a bag without Counts", [](Json& v) { v["Earned"] = Json::object(); },
       [](MahjongRound& r) { r.Earned = ResourceBag(); }},
  };
  for (const auto& c : cases) {
    Json value = written;
    c.change(value);
    MahjongRound expected = round;
    c.expected(expected);
    EXPECT_EQ(MahjongSave::Read(value), expected) << c.name;
  }
}

// A tile on the board that no stored match names, since only removed tiles are in matches.
std::size_t FirstPresentTile(const Json& value) {
  // The unpaired-tile case removes just this one tile, which leaves its kind on an odd number of
  // tiles without touching a tile named in History.
  const Json& removed = value["Board"]["Removed"];
  for (std::size_t i = 0; i < removed.size(); ++i) {
    if (!removed[i].get<bool>()) return i;
  }
  // Reached only when each flag is true. Throwing stops the test, where an index past the end
  // would spoil the case unnoticed.
  throw std::logic_error("the board has no tile left");
}

TEST(MahjongSave, RejectsUnusableBoards) {
  const Json written = MahjongSave::Write(PlayedRound());
  // If the unchanged JSON were refused, every case below would pass for the wrong reason.
  ASSERT_TRUE(MahjongSave::Read(written).has_value());
  // The number 4294967296 is 2^32 and would become 0 if cut to 32 bits, a valid tile and a valid
  // hint count, so the range must be checked before narrowing. In contrast -2147483648 still fits,
  // and only its sign rules it out.
  const struct {
    const char* name;
    std::function<void(Json&)> change;
  } cases[] = {
      {"63 kinds", [](Json& v) { v["Board"]["Kinds"].erase(63); }},
      {"an unknown layout", [](Json& v) { v["Layout"] = "Nowhere"; }},
      {"a layout in the wrong case", [](Json& v) { v["Layout"] = "classic"; }},
      {"a layout by number", [](Json& v) { v["Layout"] = 0; }},
      {"a null layout", [](Json& v) { v["Layout"] = nullptr; }},
      {"65 removed flags", [](Json& v) { v["Board"]["Removed"].push_back(false); }},
      {"no history", [](Json& v) { v.erase("History"); }},
      {"no board", [](Json& v) { v.erase("Board"); }},
      {"no tally", [](Json& v) { v.erase("Earned"); }},
      {"board without removed flags", [](Json& v) { v["Board"].erase("Removed"); }},
      {"history B of 64", [](Json& v) { v["History"][0]["B"] = 64; }},
      {"history B of -1", [](Json& v) { v["History"][0]["B"] = -1; }},
      {"history B beyond 32 bits", [](Json& v) { v["History"][0]["B"] = 4294967296LL; }},
      {"history entry without gains", [](Json& v) { v["History"][0].erase("Gains"); }},
      {"history entry null", [](Json& v) { v["History"][0] = nullptr; }},
      {"an unknown kind name", [](Json& v) { v["Board"]["Kinds"][5] = "Jade"; }},
      {"a kind number outside the members", [](Json& v) { v["Board"]["Kinds"][5] = 8; }},
      {"a kind in the wrong case", [](Json& v) { v["Board"]["Kinds"][5] = "water"; }},
      {"an unknown last kind", [](Json& v) { v["LastKind"] = -1; }},
      {"an unknown previous kind", [](Json& v) { v["History"][1]["PreviousKind"] = "Mud"; }},
      {"an unknown counted kind", [](Json& v) { v["Earned"]["Counts"]["Gold"] = 1; }},
      {"one kind counted twice", [](Json& v) { v["Earned"]["Counts"] = Json::parse(R"({"Stone": 1, "1": 2})"); }},
      {"a count as text", [](Json& v) { v["Earned"]["Counts"] = Json::parse(R"({"Stone": "1"})"); }},
      {"a null kind", [](Json& v) { v["Board"]["Kinds"][0] = nullptr; }},
      {"a removed flag as a number", [](Json& v) { v["Board"]["Removed"][0] = 1; }},
      {"hints as text", [](Json& v) { v["HintsLeft"] = "3"; }},
      {"hints as a fraction", [](Json& v) { v["HintsLeft"] = 2.5; }},
      {"hints beyond 32 bits", [](Json& v) { v["HintsLeft"] = 4294967296LL; }},
      {"hints null", [](Json& v) { v["HintsLeft"] = nullptr; }},
      {"board as an array", [](Json& v) { v["Board"] = Json::array(); }},
      {"history as an object", [](Json& v) { v["History"] = Json::object(); }},
      {"the property names in another case",
       [](Json& v) {
         // The board is still there in full under the lower-case name, so only the spelling of the
         // key can cause the refusal.
         v["board"] = v["Board"];
         v.erase("Board");
       }},
      // A kind left on an odd number of tiles could never be cleared nor shuffled.
      {"an unpaired present tile", [](Json& v) { v["Board"]["Removed"][FirstPresentTile(v)] = true; }},
      // Undoing such a match would put a present tile back once more and unpair its kind.
      {"a matched pair back on the board",
       [](Json& v) {
         // Puts both tiles back, so the kind still has an even number of tiles and only the clash
         // with History is left to object to.
         for (const char* tile : {"A", "B"}) v["Board"]["Removed"][v["History"][0][tile].get<int>()] = false;
       }},
      {"a matched pair of another kind",
       [](Json& v) { v["History"][0]["Kind"] = v["History"][0]["Kind"] == "Bamboo" ? "Stone" : "Bamboo"; }},
      // The same match twice, so that each entry on its own fits the board.
      {"one tile in two matches", [](Json& v) { v["History"][1] = v["History"][0]; }},
      // The game ends a round with its last pair, so a cleared board was never saved.
      {"every tile removed",
       [](Json& v) {
         // Zero tiles of each kind is an even number, so the pairing rule alone would let this
         // board through.
         for (Json& removed : v["Board"]["Removed"]) removed = true;
       }},
      {"negative hints", [](Json& v) { v["HintsLeft"] = -1; }},
      {"negative shuffles", [](Json& v) { v["ShufflesLeft"] = -2147483648LL; }},
      {"a match of a tile with itself", [](Json& v) { v["History"][0]["B"] = v["History"][0]["A"]; }},
      {"not an object",
       [](Json& v) {
         v = Json::array({1, 2});
       }},
      {"null", [](Json& v) { v = nullptr; }},
  };
  for (const auto& c : cases) {
    Json value = written;
    c.change(value);
    EXPECT_EQ(MahjongSave::Read(value), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace jadestack
