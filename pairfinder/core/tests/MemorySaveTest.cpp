/*
 * Checks how rounds and setups are turned into JSON and read back. RoundInPlay plays a seeded
 * round into the middle of a game and ValidBoard writes it out; many of the tests then inspect
 * that board, change it, or read it again. The two kinds of reading differ: a round that breaks a
 * rule comes back as nothing, while a setup comes back repaired or, when it cannot be read, as a
 * new one. The last test plays on with the restored copy, so a field lost in storage shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>

#include "pairfinder/core/MemorySave.h"

namespace pairfinder {
namespace {

using Json = MemorySave::Json;

// A round in the middle of play: three players taking turns, one set found, one card open.
MemoryRound RoundInPlay() {
  // The fixed seed gives the same numbers on each call. SurprisesAreKeyedByTheCardIndexUntilFound
  // needs a deal in which the twin of card 0 is neither card 3 nor card 10, as turning those here
  // would use up their surprise; keep that in mind when changing the seed.
  std::mt19937 random(17);
  MemorySetup setup;
  setup.Mode = PlayMode::TakingTurns;
  setup.Kind = SetKind::SamePicture;
  setup.AddPlayer();
  MemoryRound round = MemoryRound::Start(setup, VillageHelp{}, random);
  round.CarryOn();
  // Replaces whatever Start dealt, so that the tests can name cards 3 and 10. They are listed with
  // 10 first, yet are expected in the stored form with 3 first.
  round.Surprises = {{10, Surprise::Gift}, {3, Surprise::Peek}};
  // With sets of two, a single i shares the key of card 0, so the body runs once and leaves one
  // set found. Starting at 1 keeps card 0 from being paired with itself.
  for (int i = 1; i < 12; ++i) {
    if (round.KeyOf(i) == round.KeyOf(0)) {
      (void)round.Flip(0, VillageHelp{});
      (void)round.Flip(i, VillageHelp{});
    }
  }
  // Picks a card without an owner. Card 0 is half of the found pair, so at most one of cards 5 and
  // 6 can be its twin: if card 5 is, card 6 is opened. The card left open makes the next flip the
  // second of an attempt, which the test of the counting limit needs.
  const int open = round.Owners[5] ? (round.Owners[6] ? 7 : 6) : 5;
  (void)round.Flip(open, VillageHelp{});
  return round;
}

// A board holding a valid round, for mutating into refused ones.
Json ValidBoard() { return MemorySave::Write(RoundInPlay()); }

// Comparing the dumped text checks the order of the properties and the spelling of the enumeration
// names along with the values.
TEST(MemorySave, WritesANewSetupInTheStoredForm) {
  const Json expected = Json::parse(R"({"Mode": "Alone", "Kind": "BelongTogether", "Face": "Pictures",
        "SetSize": 2, "Pack": "Nature", "LookFirst": true, "SurpriseCards": true,
        "Players": [{"Name": "Player 1", "Look": "Circle"}, {"Name": "Player 2", "Look": "Triangle"}]})");
  EXPECT_EQ(MemorySave::Write(MemorySetup{}).dump(), expected.dump());
}

// Nearly every property differs from a new setup, so one that the reader dropped would fall back
// to its default and fail the comparison. The accented name sends a character of more than one
// byte through dump and parse.
TEST(MemorySave, SetupsReadBackAsWritten) {
  MemorySetup setup;
  setup.Mode = PlayMode::CallItOut;
  setup.Kind = SetKind::SamePicture;
  setup.Face = CardFace::Letters;
  setup.Pack = "Letters";
  setup.SetSize = 4;
  setup.LookFirst = false;
  setup.AddPlayer();
  setup.Players[2].Name = "Émile";
  EXPECT_EQ(MemorySave::ReadSetup(Json::parse(MemorySave::Write(setup).dump())), setup);
}

TEST(MemorySave, WritesEveryStoredFieldOfARoundInOrder) {
  const Json board = ValidBoard();
  // Collects the names in the order the object holds them, so moving a property fails this test as
  // much as losing one.
  std::vector<std::string> names;
  for (const auto& [name, value] : board.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Mode", "Kind", "Face", "SetSize", "Columns", "Sets", "Cards", "Owners",
                                             "Players", "Open", "Surprises", "Earned", "Turn", "Tries", "PeeksLeft",
                                             "OnAStreak", "IsLooking"}));
  EXPECT_EQ(board["Mode"], "TakingTurns");
  EXPECT_EQ(board["Kind"], "SamePicture");
  EXPECT_EQ(board["Players"][2], Json::parse(R"({"Name": "Player 3", "Look": "Square"})"));
  const Json& set = board["Sets"][0];
  // Name, resource and cards depend on the deal and are copied from the board itself. What is
  // checked is that a set has these four properties in this order, with Nature as its pack.
  EXPECT_EQ(
      set.dump(),
      Json({{"Name", set["Name"]}, {"Pack", "Nature"}, {"Resource", set["Resource"]}, {"Cards", set["Cards"]}}).dump());
  EXPECT_EQ(board["Cards"][0].dump(),
            Json({{"Set", board["Cards"][0]["Set"]}, {"Item", board["Cards"][0]["Item"]}}).dump());
  // Card 0 belongs to the pair found in RoundInPlay, so it holds its owner's index; a card not yet
  // found is stored as null.
  EXPECT_TRUE(board["Owners"][0].is_number_integer());
  EXPECT_EQ(board["Earned"]["Counts"].size(), 1u);
}

TEST(MemorySave, SurprisesAreKeyedByTheCardIndexUntilFound) {
  MemoryRound round = RoundInPlay();
  // Closes the card that RoundInPlay left open, so that card 10 is the first of a new attempt. Its
  // surprise must leave the map when it is turned up, without a set being completed.
  round.Open.clear();
  EXPECT_EQ(MemorySave::Write(round)["Surprises"], Json::parse(R"({"3": "Peek", "10": "Gift"})"));
  (void)round.Flip(10, VillageHelp{});
  EXPECT_EQ(MemorySave::Write(round)["Surprises"], Json::parse(R"({"3": "Peek"})"));
}

TEST(MemorySave, ARoundReadsBackEqual) {
  const MemoryRound round = RoundInPlay();
  EXPECT_EQ(MemorySave::ReadRound(Json::parse(MemorySave::Write(round).dump())), round);
}

TEST(MemorySave, EnumerationsReadByNameOrNumber) {
  Json board = ValidBoard();
  // Numbers stand for the position of a member counted from 0: look 4 is Star, after Circle,
  // Triangle, Square and Diamond.
  board["Mode"] = 1;
  board["Kind"] = 1;
  board["Players"][0]["Look"] = 4;
  board["Sets"][0]["Resource"] = 6;
  board["Surprises"]["3"] = 1;
  // Object keys are text in JSON, so here the number of the resource arrives as "6" and must still
  // be read as Wind.
  board["Earned"]["Counts"] = {{"6", 2}};
  const auto round = MemorySave::ReadRound(board);
  ASSERT_TRUE(round.has_value());
  EXPECT_EQ(round->Mode, PlayMode::TakingTurns);
  EXPECT_EQ(round->Players[0].Look, PlayerLook::Star);
  EXPECT_EQ(round->Sets[0].Resource, Resource::Wind);
  EXPECT_EQ(round->Surprises.at(3), Surprise::Gift);
  EXPECT_EQ(round->Earned, ResourceBag::Of({{Resource::Wind, 2}}));
  // Writing turns the numbers into names again, so a board stored with numbers changes form the
  // first time it is saved.
  const Json again = MemorySave::Write(*round);
  EXPECT_EQ(again["Mode"], "TakingTurns");
  EXPECT_EQ(again["Players"][0]["Look"], "Star");
  EXPECT_EQ(again["Sets"][0]["Resource"], "Wind");
  EXPECT_EQ(again["Earned"]["Counts"], Json({{"Wind", 2}}));
}

// An absent property and a null one are not the same: without Earned the round reads with nothing
// earned, whereas the refusal test below expects a null Earned to be turned down.
TEST(MemorySave, IgnoresUnknownPropertiesAndKeepsDefaultsForAbsentOnes) {
  Json board = ValidBoard();
  board["Colour"] = "green";
  board["IsCleared"] = true;
  board.erase("Earned");
  board.erase("Tries");
  const auto round = MemorySave::ReadRound(board);
  ASSERT_TRUE(round.has_value());
  EXPECT_TRUE(round->Earned.IsEmpty());
  EXPECT_EQ(round->Tries, 0);
}

TEST(MemorySave, RefusesBoardsThatDoNotMakeSense) {
  using Change = std::function<void(Json&)>;
  // The board has 12 cards, 6 sets and 3 players, so card 12, set 6 and player 3 are the first
  // values out of range. Wide numbers must be refused rather than cut down: 4294967296 is 2 to the
  // power 32 and would become turn 0 in 32 bits. The key "03" names the same card as "3". Adding 1
  // modulo 5 keeps an item within its set, so there the grouping is what breaks.
  const std::vector<std::pair<const char*, Change>> cases{
      {"owners one short", [](Json& b) { b["Owners"].erase(b["Owners"].size() - 1); }},
      {"turn equals the player count", [](Json& b) { b["Turn"] = 3; }},
      {"negative turn", [](Json& b) { b["Turn"] = -1; }},
      {"cards not grouping into sets",
       [](Json& b) { b["Cards"][0]["Item"] = (b["Cards"][0]["Item"].get<int>() + 1) % 5; }},
      {"item beyond its set", [](Json& b) { b["Cards"][0]["Item"] = 5; }},
      {"set index beyond the sets", [](Json& b) { b["Cards"][0]["Set"] = 6; }},
      {"no cards",
       [](Json& b) {
         // Owners is emptied too, so that the two lists still agree in length.
         b["Cards"] = Json::array();
         b["Owners"] = Json::array();
       }},
      {"set size 6", [](Json& b) { b["SetSize"] = 6; }},
      {"no columns", [](Json& b) { b["Columns"] = 0; }},
      {"owner beyond the players", [](Json& b) { b["Owners"][0] = 3; }},
      {"too many open",
       [](Json& b) {
         // Three open cards are one more than a set of two allows.
         b["Open"] = {1, 2, 4};
       }},
      {"open card beyond the table", [](Json& b) { b["Open"] = {12}; }},
      {"surprise beyond the table", [](Json& b) { b["Surprises"]["12"] = "Gift"; }},
      {"surprise key not a number", [](Json& b) { b["Surprises"]["x"] = "Gift"; }},
      {"unknown surprise", [](Json& b) { b["Surprises"]["3"] = "Bomb"; }},
      {"one card keyed twice", [](Json& b) { b["Surprises"]["03"] = "Gift"; }},
      {"unknown mode name", [](Json& b) { b["Mode"] = "Solo"; }},
      {"mode name in other case", [](Json& b) { b["Mode"] = "takingturns"; }},
      {"mode number beyond the members", [](Json& b) { b["Mode"] = 3; }},
      {"unknown resource in earned", [](Json& b) { b["Earned"]["Counts"]["Gold"] = 1; }},
      {"set size as text", [](Json& b) { b["SetSize"] = "2"; }},
      {"set size as fraction", [](Json& b) { b["SetSize"] = 2.5; }},
      {"huge turn", [](Json& b) { b["Turn"] = 4294967296LL; }},
      {"huge unsigned", [](Json& b) { b["Tries"] = 18446744073709551615ULL; }},
      {"huge float", [](Json& b) { b["PeeksLeft"] = 1e300; }},
      {"flag as number", [](Json& b) { b["IsLooking"] = 1; }},
      {"null sets", [](Json& b) { b["Sets"] = nullptr; }},
      {"null cards", [](Json& b) { b["Cards"] = nullptr; }},
      {"null owners", [](Json& b) { b["Owners"] = nullptr; }},
      {"null players", [](Json& b) { b["Players"] = nullptr; }},
      {"null open", [](Json& b) { b["Open"] = nullptr; }},
      {"null surprises", [](Json& b) { b["Surprises"] = nullptr; }},
      {"null earned", [](Json& b) { b["Earned"] = nullptr; }},
      {"null set", [](Json& b) { b["Sets"][0] = nullptr; }},
      {"set without cards", [](Json& b) { b["Sets"][0].erase("Cards"); }},
      {"set with a null name", [](Json& b) { b["Sets"][0]["Name"] = nullptr; }},
      {"an open card already found", [](Json& b) { b["Open"] = {b["Owners"][0].is_null() ? 1 : 0}; }},
      {"a card open twice",
       [](Json& b) {
         // Two entries are within the limit for a set of two, so the count is fine and the
         // repetition is what must be noticed.
         b["Open"] = {b["Open"][0], b["Open"][0]};
       }},
      {"a set found in part",
       [](Json& b) {
         // Takes the owner from one card of the found pair. The loop stops there because clearing
         // both cards would leave no set found in part.
         for (auto& owner : b["Owners"]) {
           if (!owner.is_null()) {
             owner = nullptr;
             break;
           }
         }
       }},
      {"negative peeks", [](Json& b) { b["PeeksLeft"] = -1; }},
      // The next try or peek would overflow; the game stops counting long before.
      {"tries at the largest int", [](Json& b) { b["Tries"] = 2147483647; }},
      {"peeks at the largest int", [](Json& b) { b["PeeksLeft"] = 2147483647; }},
      // The screen asks for a picture by the card's name, and ends the program without one.
      {"a card named Xyzzy", [](Json& b) { b["Sets"][0]["Cards"][0] = "Xyzzy"; }},
      {"a card with an empty name", [](Json& b) { b["Sets"][0]["Cards"][0] = ""; }},
      {"a card named ../table", [](Json& b) { b["Sets"][0]["Cards"][0] = "../table"; }},
      {"a card of another set", [](Json& b) { b["Sets"][0]["Cards"][0] = b["Sets"][1]["Cards"][0]; }},
      {"a set the catalogue lacks", [](Json& b) { b["Sets"][0]["Name"] = "Xyzzy"; }},
      // A picture set filed under Letters would show its first two cards as words.
      {"a set in another category", [](Json& b) { b["Sets"][0]["Pack"] = "Letters"; }},
      // 12 cards: 13 columns leave no row to draw, 5 a short third row under the bottom bar,
      // 1 makes twelve rows where only nine can be typed.
      {"13 columns", [](Json& b) { b["Columns"] = 13; }},
      {"columns at the largest int", [](Json& b) { b["Columns"] = 2147483647; }},
      {"5 columns", [](Json& b) { b["Columns"] = 5; }},
      {"1 column", [](Json& b) { b["Columns"] = 1; }},
      {"a board that is a list", [](Json& b) { b = Json::array(); }},
      {"a board that is null", [](Json& b) { b = nullptr; }},
  };
  // The unchanged board has to be readable first, or the refusals below would prove nothing about
  // the changes.
  ASSERT_TRUE(MemorySave::ReadRound(ValidBoard()).has_value());
  for (const auto& [what, change] : cases) {
    // Each case starts from a fresh board, so one change cannot hide behind another.
    Json board = ValidBoard();
    change(board);
    EXPECT_FALSE(MemorySave::ReadRound(board).has_value()) << what;
  }
  // Having no stored board at all is an ordinary case and gives no round.
  EXPECT_FALSE(MemorySave::ReadRound(std::nullopt).has_value());
}

// The accepting side of the refusals above. With 12 cards a column count must divide 12, and 1 is
// ruled out, which leaves 2, 3, 4, 6 and 12; the unchanged board already covers 4. MostCount
// itself is still readable, so the limit is inclusive.
TEST(MemorySave, ReadsEveryGridOfFullRowsAndCountsUpToTheStop) {
  using Change = std::function<void(Json&)>;
  const std::vector<std::pair<const char*, Change>> cases{
      {"2 columns of 6", [](Json& b) { b["Columns"] = 2; }},
      {"3 columns of 4", [](Json& b) { b["Columns"] = 3; }},
      {"6 columns of 2", [](Json& b) { b["Columns"] = 6; }},
      {"12 columns of 1", [](Json& b) { b["Columns"] = 12; }},
      {"tries where counting stops", [](Json& b) { b["Tries"] = MemoryRound::MostCount; }},
  };
  for (const auto& [what, change] : cases) {
    Json board = ValidBoard();
    change(board);
    EXPECT_TRUE(MemorySave::ReadRound(board).has_value()) << what;
  }
}

// The counters and the reader must share one limit: if play could count past MostCount, a round
// would be saved that ReadRound then turns down.
TEST(MemorySave, CountingStopsWhereTheReaderStopsReading) {
  MemoryRound round = RoundInPlay();
  round.Tries = MemoryRound::MostCount;
  round.PeeksLeft = MemoryRound::MostCount;
  // Looks for the first card that can be turned, ending at 11 at the latest so that the index
  // stays on the table. The surprise is then placed on that card.
  int card = 0;
  while (card < 11 && !round.CanFlip(card)) ++card;
  round.Surprises = {{card, Surprise::Peek}};
  // The second card of an attempt: one more try, and one more peek from the surprise.
  const FlipResult flip = round.Flip(card, VillageHelp{});
  ASSERT_EQ(flip.Surprise, Surprise::Peek);
  // An outcome other than Opened shows that the attempt was finished and a try was due, so the
  // unchanged count below is the limit at work.
  ASSERT_NE(flip.Outcome, FlipOutcome::Opened);
  EXPECT_EQ(round.Tries, MemoryRound::MostCount);
  EXPECT_EQ(round.PeeksLeft, MemoryRound::MostCount);
  EXPECT_EQ(MemorySave::ReadRound(MemorySave::Write(round)), round);
}

// Whatever stands in any property, reading returns a valid round or none and never throws.
TEST(MemorySave, ReadingOddValuesNeverThrows) {
  // Mixes wrong types with values out of range: 2147483648 is one more than a 32-bit int holds,
  // and the last entry has the shape of Earned but gives its count as text. With 17 properties and
  // 13 values this makes 221 boards.
  const std::vector<Json> odd{nullptr,
                              true,
                              -1,
                              0,
                              99,
                              2147483648LL,
                              1e300,
                              "",
                              "Gift",
                              Json::array(),
                              Json::array({nullptr}),
                              Json::object(),
                              Json::parse(R"({"Counts": {"Sun": "1"}})")};
  const Json valid = ValidBoard();
  for (const auto& [name, value] : valid.items()) {
    for (const Json& replacement : odd) {
      Json board = valid;
      board[name] = replacement;
      std::optional<MemoryRound> round;
      EXPECT_NO_THROW(round = MemorySave::ReadRound(board)) << name << " = " << replacement.dump();
      // Some replacements are acceptable, such as 0 for Tries, so a round may come back; it must
      // then pass its own check.
      if (round) {
        EXPECT_TRUE(round->IsValid());
      }
      // Setups share Mode, Kind, Face, SetSize and Players with rounds, so the same boards try the
      // setup reader too.
      EXPECT_NO_THROW(MemorySave::ReadSetup(board));
    }
  }
}

// A number out of range is mended on its own, while a value of the wrong type, an unknown name or
// a number too big for an int drops the whole object. The unreadable cases set LookFirst to false
// to show this: the expected setup still has it true, so nothing was kept.
TEST(MemorySave, StoredChoicesAreRepaired) {
  const std::vector<MemoryPlayer> defaults{{"Player 1", PlayerLook::Circle}, {"Player 2", PlayerLook::Triangle}};
  struct Case {
    const char* choices;
    std::function<void(MemorySetup&)> expect;  // turns a new setup into the expected one
  };
  const std::vector<Case> cases{
      {R"({"SetSize": 1, "Face": 9})", [](MemorySetup&) {}},
      {R"({"SetSize": 9, "Kind": "SamePicture"})",
       [](MemorySetup& s) {
         s.SetSize = 5;
         s.Kind = SetKind::SamePicture;
       }},
      {R"({"Face": "Letters", "Pack": null})",
       [](MemorySetup& s) {
         // The face decides: Letters has a single category, so the null pack is replaced by that
         // one and not by Nature.
         s.Face = CardFace::Letters;
         s.Pack = "Letters";
       }},
      {R"({"Face": 1, "Pack": "Food", "Mode": 2})",
       [](MemorySetup& s) {
         s.Face = CardFace::Words;
         s.Pack = "Food";
         s.Mode = PlayMode::CallItOut;
       }},
      {R"({"Players": []})", [](MemorySetup&) {}},
      {R"({"Players": null})", [](MemorySetup&) {}},
      {R"({"Players": [null, {"Name": null, "Look": "Star"}, {"Name": "Bo"}]})",
       [](MemorySetup& s) {
         // The null entry is dropped before numbering, so the nameless player becomes Player 1 and
         // keeps the star.
         s.Players = {{"Player 1", PlayerLook::Star}, {"Bo", PlayerLook::Circle}};
       }},
      {R"({"Players": [{"Name": "Ann", "Look": 12}]})",
       [](MemorySetup& s) {
         // Look 12 has no member and becomes Circle, the name is kept, and the list is filled up
         // to two players.
         s.Players = {{"Ann", PlayerLook::Circle}, {"Player 2", PlayerLook::Triangle}};
       }},
      {R"({"LookFirst": false, "Extra": [1, 2]})", [](MemorySetup& s) { s.LookFirst = false; }},
      // Unreadable choices give a new setup.
      {R"("nonsense")", [](MemorySetup&) {}},
      {R"({"SetSize": "big", "LookFirst": false})", [](MemorySetup&) {}},
      {R"({"SetSize": 99999999999, "LookFirst": false})", [](MemorySetup&) {}},
      {R"({"Mode": "Solo", "LookFirst": false})", [](MemorySetup&) {}},
      {R"({"Players": [{"Name": 5}], "LookFirst": false})", [](MemorySetup&) {}},
  };
  for (const Case& c : cases) {
    MemorySetup expected;
    c.expect(expected);
    EXPECT_EQ(MemorySave::ReadSetup(Json::parse(c.choices)), expected) << c.choices;
  }
  EXPECT_EQ(MemorySave::ReadSetup(std::nullopt), MemorySetup{});
}

// Plays a whole round, storing and restoring it after every step as the game window does.
TEST(MemorySave, AWholeRoundCanBePlayedThroughStorage) {
  std::mt19937 random(23);
  MemorySetup setup;
  setup.Mode = PlayMode::TakingTurns;
  setup.SetSize = 3;
  // Returns the restored copy, so play goes on from what was read and a difference would carry
  // into later steps.
  const auto store = [](const MemoryRound& round) {
    auto restored = MemorySave::ReadRound(Json::parse(MemorySave::Write(round).dump()));
    EXPECT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, round);
    return *restored;
  };
  // Stores the round before CarryOn as well, so that its opening state is covered.
  MemoryRound round = store(MemoryRound::Start(setup, VillageHelp{}, random));
  round.CarryOn();
  int steps = 0;
  // The cards are picked at random, so the limit of 2000 keeps a round that makes no progress from
  // running for ever; IsCleared then fails below.
  while (!round.IsCleared() && steps++ < 2000) {
    round = store(round);
    // A waiting round takes no flip. After CarryOn the loop starts again, which stores the new
    // state before a card is turned.
    if (round.IsWaiting()) {
      round.CarryOn();
      continue;
    }
    std::vector<int> closed;
    for (int i = 0; i < 12; ++i) {
      if (round.CanFlip(i)) closed.push_back(i);
    }
    (void)round.Flip(closed[random() % closed.size()], VillageHelp{});
  }
  EXPECT_TRUE(round.IsCleared());
  // Sets of three on 12 cards make 4 sets, and each must have gone to one of the two players.
  EXPECT_EQ(round.SetsWonBy(0) + round.SetsWonBy(1), 4);
  const ResourceBag bonus = round.Finish(random);
  EXPECT_EQ(bonus.Count(Resource::Lantern), 1);
  // Finish adds to what was earned after the last pass of the loop, so the finished round is
  // stored once more.
  EXPECT_EQ(store(round).Earned, round.Earned);
}

}  // namespace
}  // namespace pairfinder
