/*
 * Checks how the player's records are written into a save and read back. Filled builds records to
 * write, and SaveWith wraps raw records text in a save whose village is not empty. Reading goes
 * through SaveFormat, so the tests also show what the records do to the rest of the save:
 * properties that are not read survive the trip, and a bad value costs the records but not the
 * village.
 */
#include <gtest/gtest.h>

#include <string>

#include "village/RecordsFormat.h"
#include "village/SaveFormat.h"

namespace {

using Json = nlohmann::ordered_json;

// Some entries use 0 as a real value, such as a fewest of 0 hints or a best made in season 0, so
// the round trip also catches code that takes 0 for absent.
Records Filled() {
  Records r;
  r.SeasonsPlayed = {{"jadestack", 7}, {"quadrille", 2}};
  r.BoardsCleared = {{"Classic", 3}};
  // A Best holds the value, then the seasons played when it was set. Season 9 falls in year 9 / 4
  // + 1 = 3, and 9 mod 4 = 1 is Summer.
  r.LongestStreak = Best{6, 9};
  r.FewestHints = Best{0, 3};
  r.FewestShuffles = Best{1, 0};
  r.BestTotal = {{"Poker Hands", Best{41, 10}}};
  r.BestLine = Best{5, 10};
  r.RoundsCompleted = {{"3", 2}};
  r.FewestMisses = Best{4, 11};
  r.Earned = ResourceBag::Of({{Resource::Bamboo, 30}, {Resource::Lantern, 2}});
  r.BuildingsPlaced = 4;
  r.ThisYear.Year = 3;
  r.ThisYear.Rounds = {{"jadestack", 1}};
  r.Review = YearTally{};
  r.Review->Year = 2;
  r.Review->Rank = 1;
  return r;
}

// A save whose village holds something, with the given "Records" text (none: no property).
std::string SaveWith(const std::string& records) {
  // The root object stays open here, so that the records can be added before the closing brace.
  std::string text = R"({"Village": {"SeasonsPlayed": 9, "Resources": {"Counts": {"Stone": 4}}})";
  if (!records.empty()) text += R"(, "Records": )" + records;
  return text + "}";
}

TEST(RecordsFormat, RoundTripsWithAndWithoutRecords) {
  for (const Records& records : {Records{}, Filled()}) {
    SaveData data;
    data.Village.SeasonsPlayed = 12;
    data.Records = records;
    const std::optional<SaveData> read = SaveFormat::Read(SaveFormat::Write(data));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, data);
  }
}

TEST(RecordsFormat, AnOldSaveReadsWithEmptyRecords) {
  const std::optional<SaveData> read = SaveFormat::Read(SaveWith(""));
  // Stops the test before an empty optional is dereferenced below.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Village.SeasonsPlayed, 9);
  EXPECT_EQ(read->Records, Records{});
}

TEST(RecordsFormat, WritesBestsWithTheirYearAndSeason) {
  const Json written = RecordsFormat::Write(Filled());
  // An ordered_json object compares its members in order, so this also pins Value, Year, Season as
  // the written order.
  EXPECT_EQ(written["Jadestack"]["LongestStreak"], Json::parse(R"({"Value": 6, "Year": 3, "Season": "Summer"})"));
  // The total was set in season 10, and 10 mod 4 = 2 is Fall.
  EXPECT_EQ(written["Quadrille"]["BestTotal"]["Poker Hands"]["Season"], "Fall");
  EXPECT_EQ(RecordsFormat::Write(Records{}), Json::object());
}

TEST(RecordsFormat, KeepsPropertiesItDoesNotReadAtTheTopAndInsideTheGamesSections) {
  // The unread properties sit at each level that could lose them: Trophies and Later at the top,
  // FastestClear beside a property that is read, and Badges in a section where nothing else is
  // present.
  const char* const records =
      R"({"BuildingsPlaced": 2, "Trophies": [1, {"a": null}], "Later": "x",)"
      R"( "Jadestack": {"BoardsCleared": {"Classic": 1}, "FastestClear": 90}, "Pairfinder": {"Badges": 3}})";
  const std::optional<SaveData> read = SaveFormat::Read(SaveWith(records));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Records.BuildingsPlaced, 2);
  EXPECT_EQ(read->Records.BoardsCleared.at("Classic"), 1);
  const Json again = Json::parse(SaveFormat::Write(*read))["Records"];
  EXPECT_EQ(again["Trophies"], Json::parse(R"([1, {"a": null}])"));
  EXPECT_EQ(again["Later"], "x");
  EXPECT_EQ(again["Jadestack"], Json::parse(R"({"BoardsCleared": {"Classic": 1}, "FastestClear": 90})"));
  EXPECT_EQ(again["Pairfinder"], Json::parse(R"({"Badges": 3})"));
  // The second trip compares the whole SaveData, so the kept properties must return to the place
  // they were first read into.
  EXPECT_EQ(SaveFormat::Read(SaveFormat::Write(*read)), read);
}

// Each of these records is refused: the save reads with empty records and its village whole.
const char* const BadRecords[] = {
    R"([])",
    R"("many")",
    R"({"BuildingsPlaced": -1})",
    R"({"BuildingsPlaced": 2.5})",
    R"({"SeasonsPlayed": {"jadestack": -3}})",
    R"({"SeasonsPlayed": ["jadestack"]})",
    R"({"Jadestack": {"BoardsCleared": {"Classic": "two"}}})",
    R"({"Jadestack": {"LongestStreak": {"Value": 3, "Year": 1}}})",
    R"({"Jadestack": {"LongestStreak": {"Value": -3, "Year": 1, "Season": "Fall"}}})",
    R"({"Jadestack": {"FewestHints": {"Value": 0, "Year": 0, "Season": "Fall"}}})",
    R"({"Quadrille": {"BestLine": {"Value": 3, "Year": 1, "Season": "Monsoon"}}})",
    R"({"Quadrille": {"BestTotal": {"Poker Hands": 40}}})",
    R"({"Pairfinder": {"FewestMisses": null}})",
    R"({"Pairfinder": 3})",
    R"({"Earned": {"Counts": {"Bamboo": -4}}})",
    R"({"ThisYear": {"Year": 2, "BuildingsPlaced": -1}})",
    R"({"Review": {"Year": 1, "Rounds": {"quadrille": true}}})",
};

TEST(RecordsFormat, BadRecordsAreRefusedAndTheVillageKept) {
  for (const char* bad : BadRecords) {
    const std::optional<SaveData> read = SaveFormat::Read(SaveWith(bad));
    ASSERT_TRUE(read) << bad;
    EXPECT_EQ(read->Records, Records{}) << bad;
    // 9 seasons and 4 Stone are what SaveWith wrote; a new save's village has neither, so a
    // village reset along with the records would fail.
    EXPECT_EQ(read->Village.SeasonsPlayed, 9) << bad;
    EXPECT_EQ(read->Village.Resources.Count(Resource::Stone), 4) << bad;
  }
}

}  // namespace
