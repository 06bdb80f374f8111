/*
 * Checks that a round survives being written as JSON and read back, and that a damaged or
 * inconsistent board reads as no value instead of a wrong round or an exception. Most tests write
 * a seeded MidRound, alter the JSON and read it again. The refusals cover the shape of the JSON as
 * well as the rules of the game, so a well-formed board can still be unreadable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RoundFixture.h"
#include "quadrille/core/CardSave.h"

namespace quadrille {
namespace {

using Json = nlohmann::ordered_json;

// A Make 21 round on its second grid with something earned, a skip and two placements.
CardRound MidRound() {
  std::mt19937 random(21);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  testing::FillGrid(round);
  EXPECT_TRUE(round.NextGrid());
  round.Earned.Add(Resource::Lantern, 2);
  EXPECT_TRUE(round.Skip());
  // The skip and these two placements are history entries 0, 1 and 2. Tests below address them by
  // index, so a move added here shifts what they check.
  EXPECT_TRUE(round.Place(4, {}));
  EXPECT_TRUE(round.Place(0, {}));
  return round;
}

// A Make 21 round with its first grid full, or with every grid full.
CardRound FilledRound(int grids) {
  std::mt19937 random(24);
  CardRound round = CardRound::Start(CardGame::Make21, {}, random);
  // NextGrid comes before each fill except the first and never after the last, so the round is
  // left with its final grid still full.
  for (int grid = 0; grid < grids; ++grid) {
    if (grid > 0) {
      EXPECT_TRUE(round.NextGrid());
    }
    testing::FillGrid(round);
  }
  return round;
}

TEST(CardSaveTest, WritesTheNinePropertiesInOrder) {
  const CardRound round = MidRound();
  const Json board = CardSave::Write(round);
  std::vector<std::string> names;
  for (const auto& [name, value] : board.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Game", "Deck", "Grid", "Signs", "GridNumber", "SkipsLeft", "UndosLeft",
                                             "Earned", "History"}));
  EXPECT_EQ(board["Game"], "Make21");
  // Grids are numbered from 0, so 1 is the second grid.
  EXPECT_EQ(board["GridNumber"], 1);
  EXPECT_EQ(board["Grid"].size(), 9u);
  // Only places 4 and 0 hold cards; an empty place is written as null, which keeps the array at
  // all nine places.
  EXPECT_TRUE(board["Grid"][8].is_null());
  EXPECT_EQ(board["Grid"][4].dump(), board["History"][1]["Card"].dump());
  EXPECT_EQ(board["Signs"].size(), 8u);
  EXPECT_TRUE(board["Signs"][0].is_string());
  ASSERT_EQ(board["Earned"]["Counts"].size(), round.Earned.Counts.size());
  // Compared with the round's own count rather than with the 2 added in MidRound, so the check
  // holds whatever else the round earned.
  EXPECT_EQ(board["Earned"]["Counts"]["Lantern"], round.Earned.Count(Resource::Lantern));

  const Json& skip = board["History"][0];
  EXPECT_TRUE(skip["Place"].is_null());
  // A skip gains nothing, yet its empty bag is still written out, because a move without Gains is
  // refused on reading.
  EXPECT_EQ(skip["Gains"].dump(), R"({"Counts":{}})");
  EXPECT_EQ(skip["Card"].begin().key(), "Rank");
  EXPECT_TRUE(skip["Card"]["Suit"].is_string());
}

TEST(CardSaveTest, ARoundWrittenAndReadBackIsTheSameRound) {
  std::mt19937 random(22);
  CardRound poker = CardRound::Start(CardGame::PokerHands, {}, random);
  // Stops after 24 of the 25 places. Filling the last one would fill the only grid of this rule
  // set, and a board with every grid full is refused.
  for (std::int32_t place = 0; place + 1 < poker.Rules().Places(); ++place) EXPECT_TRUE(poker.Place(place, {}));
  for (const CardRound& round : {MidRound(), poker}) {
    // Goes through text rather than handing the JSON value straight to Read, so numbers and
    // strings are also parsed again.
    const std::string text = CardSave::Write(round).dump(2);
    const std::optional<CardRound> read = CardSave::Read(Json::parse(text));
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, round);
    EXPECT_TRUE(read->IsValid());
  }
}

// `change` edits a freshly written MidRound or replaces it altogether; `readable` says whether
// Read must then return a round.
struct BoardCase {
  const char* what;
  std::function<void(Json&)> change;
  bool readable;
};

class ReadBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(ReadBoardTest, ReadsOrRefusesTheBoard) {
  Json board = CardSave::Write(MidRound());
  GetParam().change(board);
  EXPECT_EQ(CardSave::Read(board).has_value(), GetParam().readable) << board.dump();
}

// Names are unique because they become the test names. The huge numbers guard the conversion to
// smaller integers: 4294967296 is 2 to the power of 32 and would turn into a plausible 0 if cut to
// 32 bits, so it has to be refused before it is narrowed. Leaving a property out and setting it to
// null are different cases: a board without Earned is readable, one with a null Earned is not.
INSTANTIATE_TEST_SUITE_P(
    Boards, ReadBoardTest,
    ::testing::Values(BoardCase{"Unchanged", [](Json&) {}, true},
                      BoardCase{"UnknownPropertyIgnored", [](Json& b) { b["Score"] = "high"; }, true},
                      BoardCase{"NoEarnedKeepsAnEmptyBag", [](Json& b) { b.erase("Earned"); }, true},
                      BoardCase{"PokerHandsGridOf24",
                                [](Json& b) {
                                  // Signs, history, skips and grid number are all changed to fit
                                  // Poker Hands, which has 12 lines, no skips and one grid. That
                                  // leaves the 24 places, one fewer than the 25 needed, as the
                                  // point of the case.
                                  b["Game"] = "PokerHands";
                                  b["Grid"] = Json::array();
                                  for (int i = 0; i < 24; ++i) b["Grid"].push_back(nullptr);
                                  b["Signs"] = Json::array();
                                  for (int i = 0; i < 12; ++i) b["Signs"].push_back("Sun");
                                  b["History"] = Json::array();
                                  b["SkipsLeft"] = 0;
                                  b["GridNumber"] = 0;
                                },
                                false},
                      // A full grid waits for "Next grid"; a full last grid ends the round before it is saved.
                      BoardCase{"FullGridWithGridsToGo", [](Json& b) { b = CardSave::Write(FilledRound(1)); }, true},
                      BoardCase{"EveryGridFull", [](Json& b) { b = CardSave::Write(FilledRound(3)); }, false},
                      BoardCase{"NullEarned", [](Json& b) { b["Earned"] = nullptr; }, false},
                      BoardCase{"NullHistory", [](Json& b) { b["History"] = nullptr; }, false},
                      BoardCase{"NoDeck", [](Json& b) { b.erase("Deck"); }, false},
                      BoardCase{"SameCardInDeckAndGrid", [](Json& b) { b["Deck"].push_back(b["Grid"][4]); }, false},
                      BoardCase{"NegativeUndos", [](Json& b) { b["UndosLeft"] = -1; }, false},
                      BoardCase{"ThreeSkipsOnMake21", [](Json& b) { b["SkipsLeft"] = 3; }, false},
                      BoardCase{"UnknownGame", [](Json& b) { b["Game"] = "Make22"; }, false},
                      BoardCase{"GameNumberNoMember", [](Json& b) { b["Game"] = 2; }, false},
                      BoardCase{"UnknownSign", [](Json& b) { b["Signs"][2] = "Gold"; }, false},
                      BoardCase{"LowerCaseSuit", [](Json& b) { b["Deck"][0]["Suit"] = "hearts"; }, false},
                      BoardCase{"RankAsText", [](Json& b) { b["Deck"][0]["Rank"] = "10"; }, false},
                      BoardCase{"HugeRank", [](Json& b) { b["Deck"][0]["Rank"] = 18446744073709551615ull; }, false},
                      BoardCase{"HugeUndos", [](Json& b) { b["UndosLeft"] = 4294967296ll; }, false},
                      BoardCase{"FractionalGridNumber", [](Json& b) { b["GridNumber"] = 1.5; }, false},
                      BoardCase{"CardWithoutSuit", [](Json& b) { b["Deck"][3].erase("Suit"); }, false},
                      BoardCase{"NullDeckCard", [](Json& b) { b["Deck"][3] = nullptr; }, false},
                      BoardCase{"NullHistoryEntry", [](Json& b) { b["History"][0] = nullptr; }, false},
                      BoardCase{"MoveWithoutGains", [](Json& b) { b["History"][1].erase("Gains"); }, false},
                      BoardCase{"PlaceAsText", [](Json& b) { b["History"][1]["Place"] = "4"; }, false},
                      BoardCase{"CountAsText", [](Json& b) { b["Earned"]["Counts"]["Lantern"] = "2"; }, false},
                      BoardCase{"OneKindCountedTwice",
                                [](Json& b) {
                                  // 7 is the number of Lantern, so both keys name the same kind.
                                  // The board is refused; the counts are neither added up nor is
                                  // one of them preferred.
                                  b["Earned"]["Counts"] = {{"Lantern", 1}, {"7", 1}};
                                },
                                false},
                      BoardCase{"SignAsDigitText",
                                [](Json& b) {
                                  // Replaces the sign's name with its own number as text, for
                                  // example Lantern with "7". The number itself would be accepted,
                                  // and so would "7" as a key in Counts, but a sign given as digit
                                  // text is refused even though the member exists.
                                  const Resource sign = *ParseMember<Resource>(b["Signs"][2].get<std::string>());
                                  b["Signs"][2] = std::to_string(static_cast<int>(sign));
                                },
                                false},
                      BoardCase{"CountsAsArray", [](Json& b) { b["Earned"]["Counts"] = Json::array({2}); }, false},
                      BoardCase{"GridAsObject", [](Json& b) { b["Grid"] = Json::object(); }, false}),
    [](const auto& c) { return std::string(c.param.what); });

TEST(CardSaveTest, EnumerationNumbersReadAsTheirMembers) {
  const CardRound round = MidRound();
  Json board = CardSave::Write(round);
  board["Game"] = 1;
  board["Signs"][0] = 7;
  // The card keeps its own suit, written as a number. Another suit could make it equal to a card
  // elsewhere on the board, and a repeated card is refused.
  board["Deck"][0]["Suit"] = static_cast<int>(round.Deck[0].Suit);
  // JSON keys are text, so a kind given by number has to appear as "7" here, while the sign above
  // is a plain 7.
  board["Earned"]["Counts"] = {{"7", 2}};
  const std::optional<CardRound> read = CardSave::Read(board);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Game, CardGame::Make21);
  EXPECT_EQ(read->Signs[0], Resource::Lantern);
  EXPECT_EQ(read->Deck[0], round.Deck[0]);
  EXPECT_EQ(read->Earned, testing::Bag({{Resource::Lantern, 2}}));
}

TEST(CardSaveTest, AMissingHistoryReadsAsEmpty) {
  const CardRound round = MidRound();
  Json board = CardSave::Write(round);
  // Dropping the property is allowed, whereas a null History is refused. The grid and deck must
  // come through unchanged even though no steps explain them.
  board.erase("History");
  const std::optional<CardRound> read = CardSave::Read(board);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->History.empty());
  EXPECT_EQ(read->Grid, round.Grid);
  EXPECT_EQ(read->Deck, round.Deck);
}

TEST(CardSaveTest, ValuesThatAreNoBoardReadAsNone) {
  // The empty object fails as well: Earned and History may be left out, but Deck may not.
  for (const Json& value : {Json(nullptr), Json(3), Json("board"), Json::array(), Json::object()}) {
    EXPECT_FALSE(CardSave::Read(value).has_value()) << value.dump();
  }
  EXPECT_FALSE(CardSave::Read(std::nullopt).has_value());
}

// Adds a pointer to the value itself and then, depth first, to everything below it. For {"a":[5]}
// the result is the root, /a and /a/0, so the whole board is among the targets too.
void CollectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  out.push_back(at);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) CollectPointers(item, at / key, out);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) CollectPointers(value[i], at / i, out);
  }
}

TEST(CardSaveTest, ReadNeverThrowsOnDamagedBoards) {
  const Json good = CardSave::Write(MidRound());
  std::vector<Json::json_pointer> pointers;
  CollectPointers(good, Json::json_pointer(), pointers);
  // One or more values of each JSON type, with some that are legal in one property and wrong in
  // another, such as "Spades" or "Make21". 9 is one past the last place of a Make 21 grid.
  const std::vector<Json> junk{nullptr, -1, 0,        9,        4294967296ll,  18446744073709551615ull, 2.5,
                               true,    "", "Spades", "Make21", Json::array(), Json::object()};
  std::mt19937 random(23);
  for (int i = 0; i < 2000; ++i) {
    Json board = good;
    // 1 + i % 3 gives one, two or three hits per board, so combined damage is tried as well.
    for (int hits = 0; hits < 1 + i % 3; ++hits) {
      const auto& at = pointers[random() % pointers.size()];
      // An earlier hit may have replaced a parent of this target, for example Deck with 0. The
      // pointer then leads nowhere, and following it could throw in the test itself or add a new
      // property, so such a hit is skipped.
      if (board.contains(at)) board[at] = junk[random() % junk.size()];
    }
    // The result is ignored because junk can happen to be a legal value where it lands; what
    // counts is that no exception escapes.
    EXPECT_NO_THROW(CardSave::Read(board)) << board.dump();
  }
}

}  // namespace
}  // namespace quadrille
