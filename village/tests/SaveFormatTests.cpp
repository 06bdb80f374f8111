/*
 * Pins the text of the save file and the rules for reading it back. A typical test reads a short
 * JSON text, checks the fields, writes the data again and checks the new text or reads it once
 * more. The cases differ in what a fault costs: a pace setting out of range is pulled back into
 * it, a game entry nested too deeply is dropped alone, and a repeated name or a setting of the
 * wrong type refuses the whole file, which Read reports as an empty optional.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "village/SaveFormat.h"

namespace {

using Json = nlohmann::ordered_json;

// Each line, the last one included, ends in a carriage return and a line feed, so the expected
// text is the same on every platform and must end with a line break.
std::string CrLfLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(SaveFormat, NewSaveBytesArePinned) {
  // Key order, indentation, line ends and the defaults of a new save are all part of this text, so
  // a change to any of them fails here. The nulls are the 18 empty plots. LateGrace has to appear
  // as 0.3: a float 0.3 merely widened to double would print as 0.30000001192092896.
  const std::string expected = CrLfLines({
      "{",
      "  \"Version\": 1,",
      "  \"Village\": {",
      "    \"Plots\": [",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null,",
      "      null",
      "    ],",
      "    \"Resources\": {",
      "      \"Counts\": {}",
      "    },",
      "    \"SeasonsPlayed\": 0,",
      "    \"Rank\": 0",
      "  },",
      "  \"Games\": {},",
      "  \"Choices\": {},",
      "  \"Settings\": {",
      "    \"TextSize\": \"Large\",",
      "    \"OneButton\": \"Off\",",
      "    \"Fullscreen\": false,",
      "    \"Maximized\": true,",
      "    \"WindowWidth\": 1280,",
      "    \"WindowHeight\": 800,",
      "    \"OneButtonLast\": \"Slow\",",
      "    \"Scan\": \"OneByOne\",",
      "    \"Sound\": true,",
      "    \"Volume\": 4,",
      "    \"RingTick\": true,",
      "    \"Speech\": false,",
      "    \"Dwell\": 0.0,",
      "    \"FirstTargetExtra\": false,",
      "    \"AcceptDelay\": 0.0,",
      "    \"ToggleHold\": 2.0,",
      "    \"RowPasses\": 1,",
      "    \"LateGrace\": 0.3,",
      "    \"ReduceMotion\": false",
      "  },",
      "  \"Records\": {}",
      "}",
  });
  EXPECT_EQ(SaveFormat::Write(SaveData{}), expected);
}

TEST(SaveFormat, WritesNamesAndKeepsGameValuesAsGiven) {
  SaveData data;
  // Plot 0 stays empty and plot 1 is filled, so the search below for null followed by "KoiPond"
  // shows that a plot's position in the list is its index.
  data.Village.Plots[1] = BuildingKind::KoiPond;
  // Wind is added before Bamboo, yet the text must list Bamboo first, because the counts are
  // sorted by kind.
  data.Village.Resources.Add(Resource::Wind, 2);
  data.Village.Resources.Add(Resource::Bamboo, 5);
  // The games' values are not sorted: zeta comes before alpha here and must do so in the file,
  // which needs the ordered JSON type. The line break inside the string checks escaping.
  data.Games = Json::parse(R"({"zeta": {"b": 1.5, "a": "Kōi \n"}, "alpha": [true, null]})");
  data.Settings.OneButton = ScanSpeed::Medium;
  const std::string text = SaveFormat::Write(data);
  EXPECT_NE(text.find("      null,\r\n      \"KoiPond\",\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"Counts\": {\r\n        \"Bamboo\": 5,\r\n        \"Wind\": 2\r\n      }"), std::string::npos);
  EXPECT_NE(text.find("\"OneButton\": \"Medium\""), std::string::npos);
  EXPECT_LT(text.find("\"zeta\""), text.find("\"alpha\""));
  EXPECT_NE(text.find("\"a\": \"Kōi \\n\""), std::string::npos) << "UTF-8 written as is, line breaks escaped";
  EXPECT_EQ(SaveFormat::Read(text), data);
}

TEST(SaveFormat, AcceptsMemberNumbersAndWritesNames) {
  const auto data =
      SaveFormat::Read(R"({"Village": {"Plots": [9, "Fence", null]}, "Settings": {"TextSize": 2, "OneButton": 3}})");
  ASSERT_TRUE(data.has_value());
  // A list of three gives three plots; Read does not fill it up to 18.
  EXPECT_EQ(data->Village.Plots,
            (std::vector<std::optional<BuildingKind>>{BuildingKind::CherryGrove, BuildingKind::Fence, std::nullopt}));
  EXPECT_EQ(data->Settings.TextSize, TextSize::ExtraLarge);
  EXPECT_EQ(data->Settings.OneButton, ScanSpeed::Fast);
  const std::string text = SaveFormat::Write(*data);
  EXPECT_NE(text.find("\"TextSize\": \"ExtraLarge\""), std::string::npos);
  EXPECT_NE(text.find("\"OneButton\": \"Fast\""), std::string::npos);
}

TEST(SaveFormat, ScanSettingsReadBackAndOlderSavesScanOneByOne) {
  // With neither Scan nor OneButtonLast in the file, both take a new save's values. OneButtonLast
  // is Slow even though OneButton is Fast, so it is not derived from the speed in use.
  const auto older = SaveFormat::Read(R"({"Settings": {"OneButton": "Fast"}})");
  ASSERT_TRUE(older.has_value());
  EXPECT_EQ(older->Settings.Scan, ScanMode::OneByOne);
  EXPECT_EQ(older->Settings.OneButtonLast, ScanSpeed::Slow);
  SaveData data;
  // Both values differ from the defaults, so a field left out by Write or Read would make the
  // comparison fail.
  data.Settings.Scan = ScanMode::ByRows;
  data.Settings.OneButtonLast = ScanSpeed::Medium;
  const std::string text = SaveFormat::Write(data);
  EXPECT_NE(text.find("\"Scan\": \"ByRows\""), std::string::npos);
  EXPECT_EQ(SaveFormat::Read(text), data);
  EXPECT_FALSE(SaveFormat::Read(R"({"Settings": {"Scan": "byrows"}})").has_value()) << "an unknown name is refused";
}

TEST(SaveFormat, SpeechReadsBackAndOlderSavesAreSilent) {
  const auto older = SaveFormat::Read(R"({"Settings": {"Sound": false}})");
  ASSERT_TRUE(older.has_value());
  // Speech stays off when the key is absent, whatever the file says about Sound.
  EXPECT_FALSE(older->Settings.Speech);
  SaveData data;
  data.Settings.Speech = true;
  const std::string text = SaveFormat::Write(data);
  EXPECT_NE(text.find("\"Speech\": true"), std::string::npos);
  EXPECT_EQ(SaveFormat::Read(text), data);
  EXPECT_FALSE(SaveFormat::Read(R"({"Settings": {"Speech": "yes"}})").has_value()) << "not a truth value";
}

TEST(SaveFormat, PaceSettingsReadBackAndOlderSavesPlayAsBefore) {
  const auto older = SaveFormat::Read(R"({"Settings": {"OneButton": "Slow", "Sound": true}})");
  ASSERT_TRUE(older.has_value());
  // Only OneButton is named because it alone differs from a new save: Sound is true by default,
  // and the missing pace keys take their defaults.
  EXPECT_EQ(older->Settings, (Settings{.OneButton = ScanSpeed::Slow})) << "a save without the pace keys";
  EXPECT_EQ(older->Settings.Dwell, 0) << "the speed's time";
  EXPECT_EQ(older->Settings.ToggleHold, 2);

  struct Case {
    const char* Json;   // the "Settings" object as a file holds it
    Settings Expected;  // what reads back (and writes and reads back the same)
  };
  // Keys absent from a row keep their defaults. The last row shows the limits: Dwell 99 becomes 8,
  // AcceptDelay -1 becomes 0, RowPasses 7 becomes 2 and LateGrace 3 becomes 1.
  const Case cases[] = {
      {R"({"Dwell": 5, "FirstTargetExtra": true})", Settings{.Dwell = 5, .FirstTargetExtra = true}},
      {R"({"AcceptDelay": 0.2, "ToggleHold": 0})", Settings{.AcceptDelay = 0.2f, .ToggleHold = 0}},
      {R"({"RowPasses": 2, "LateGrace": 0.5, "ReduceMotion": true})",
       Settings{.RowPasses = 2, .LateGrace = 0.5f, .ReduceMotion = true}},
      // A hand-edited file pushed out of range is brought back into it.
      {R"({"Dwell": 99, "AcceptDelay": -1, "RowPasses": 7, "LateGrace": 3})",
       Settings{.Dwell = 8, .AcceptDelay = 0, .RowPasses = 2, .LateGrace = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Json);
    const auto data = SaveFormat::Read(std::string(R"({"Settings": )") + c.Json + "}");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Settings, c.Expected);
    // The adjusted values must survive another trip unchanged. For 0.2 this means that the written
    // number reads back as the same float.
    EXPECT_EQ(SaveFormat::Read(SaveFormat::Write(*data)), data);
  }
  // A wrong type is not corrected as a number out of range is: a word for a number, a 1 for a
  // truth value and a null each refuse the file.
  for (const char* refused : {R"({"Settings": {"Dwell": "slow"}})", R"({"Settings": {"ReduceMotion": 1}})",
                              R"({"Settings": {"RowPasses": null}})"})
    EXPECT_FALSE(SaveFormat::Read(refused).has_value()) << refused;
}

TEST(SaveFormat, KeepsASettingNumberThatIsNoMember) {
  // Unlike the pace numbers, a number outside an enum is neither refused nor pulled into range.
  // TextSize and OneButton can therefore hold a value that matches no member after a read, and
  // Write gives such a value as its number.
  const auto data = SaveFormat::Read(R"({"Settings": {"TextSize": 7, "OneButton": -1}})");
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(static_cast<int>(data->Settings.TextSize), 7);
  EXPECT_EQ(static_cast<int>(data->Settings.OneButton), -1);
  const std::string text = SaveFormat::Write(*data);
  EXPECT_NE(text.find("\"TextSize\": 7,"), std::string::npos);
  EXPECT_NE(text.find("\"OneButton\": -1,"), std::string::npos);
}

TEST(SaveFormat, AbsentAndUnknownPropertiesKeepNewSaveValues) {
  // Letter case counts: "rank" and "settings" are unknown properties.
  const auto data = SaveFormat::Read(
      R"({"Village": {"rank": 2, "SeasonsPlayed": 6, "Extra": [1]}, "settings": {"TextSize": 0}, "Beauty": 5})");
  ASSERT_TRUE(data.has_value());
  SaveData expected;
  expected.Village.SeasonsPlayed = 6;
  // Unread properties are held by level, the root's first and the village's second. "rank" lands
  // among them, so Village.Rank stays 0; likewise "settings" leaves the text size at its default.
  expected.Kept = {Json::parse(R"({"settings": {"TextSize": 0}, "Beauty": 5})"),
                   Json::parse(R"({"rank": 2, "Extra": [1]})"), Json::object()};
  EXPECT_EQ(*data, expected);
}

TEST(SaveFormat, PropertiesThisVersionDoesNotReadAreWrittenBackAtTheirLevel) {
  // Pets, Pond and the number under Records are not read into fields, while Volume and Speech are
  // settings that Read knows. Both sorts must be in the file after a save, and Version 99 must not
  // be lowered.
  const std::string newer = R"({"Version": 99, "Pets": [{"Name": "Mochi", "Kind": "Cat"}],
    "Village": {"Pond": {"Fish": 3}, "SeasonsPlayed": 4, "Plots": ["Fence"]},
    "Settings": {"Volume": 2, "TextSize": "Normal", "Speech": true},
    "Games": {"pairfinder": {"Future": 1}}, "Records": {"pairfinder": 12}})";
  std::optional<SaveData> data = SaveFormat::Read(newer);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->Version, 99);
  EXPECT_EQ(data->Village.SeasonsPlayed, 4);
  EXPECT_EQ(data->Settings.TextSize, TextSize::Normal);
  // A session here: the village changes, the rest is written back as read, at its own level.
  data->Village.SeasonsPlayed = 5;
  // Changes a value that was read, to show that the new value replaces the old one while its
  // neighbours in Settings stay as they were.
  data->Settings.TextSize = TextSize::Large;
  const std::string text = SaveFormat::Write(*data);
  const Json written = Json::parse(text);
  const struct {
    const char* Pointer;
    const char* Value;
  } kept[] = {
      {"/Version", "99"},
      {"/Pets", R"([{"Name": "Mochi", "Kind": "Cat"}])"},
      {"/Records", R"({"pairfinder": 12})"},
      {"/Village/Pond", R"({"Fish": 3})"},
      {"/Village/SeasonsPlayed", "5"},
      {"/Settings/Volume", "2"},
      {"/Settings/Speech", "true"},
      {"/Settings/TextSize", R"("Large")"},
      {"/Games/pairfinder", R"({"Future": 1})"},
  };
  for (const auto& [pointer, value] : kept) {
    // The pointer names the full path, so a property written back at the wrong level counts as
    // missing.
    const Json::json_pointer at(pointer);
    // Checked first because at() throws when the path does not exist, which would hide the written
    // text from the failure message.
    ASSERT_TRUE(written.contains(at)) << pointer << " is missing from\n" << text;
    EXPECT_EQ(written.at(at), Json::parse(value)) << pointer;
  }
  EXPECT_FALSE(written.contains(Json::json_pointer("/Pond"))) << "kept at its own level only";
  EXPECT_FALSE(written["Village"].contains("Volume"));
  EXPECT_EQ(SaveFormat::Read(text), data) << "reads back as it was written";
  // The same text on the second write means that kept properties neither move nor pile up over
  // repeated saves.
  EXPECT_EQ(SaveFormat::Write(*SaveFormat::Read(text)), text) << "and writes the same text again";
}

TEST(SaveFormat, APropertyNamedTwiceAnywhereRefusesTheFile) {
  // JSON parsers commonly keep just one of two equal names, and the other value would be lost
  // without notice at the next save. The rule therefore holds at every depth shown, also inside a
  // game's entry and in "Pets", which Read only carries along.
  const char* const twice[]{
      R"({"Village": {"SeasonsPlayed": 9, "Plots": ["Fence"]}, "Village": {}})",
      R"({"Village": {"Rank": 1, "Rank": 0}})",
      R"({"Village": {"Resources": {"Counts": {"Sun": 1, "Sun": 2}}}})",
      R"({"Settings": {"Sound": true, "Sound": false}})",
      R"({"Games": {"pairfinder": {"Cards": [{"a": 1, "b": 2, "a": 3}]}}})",
      R"({"Pets": {"Cat": 1, "Cat": 2}})",
  };
  for (const char* text : twice) EXPECT_FALSE(SaveFormat::Read(text).has_value()) << text;
  // One name in different objects, or in objects one after another at one depth, is no repeat.
  const auto apart = SaveFormat::Read(
      R"({"Games": {"a": {"Rank": 1, "x": {"Rank": 2}}, "b": {"Rank": 3}}, "Village": {"Rank": 1}, "Rank": 4})");
  ASSERT_TRUE(apart.has_value());
  // The village takes its own Rank of 1, not the 4 at the root or one from a game's entry.
  EXPECT_EQ(apart->Village.Rank, 1);
}

TEST(SaveFormat, ANegativeCountInTheStoreRefusesTheFile) {
  // A ResourceBag can hold a negative count, but the village's store may not be read with one; a
  // count of 0 is accepted.
  EXPECT_FALSE(SaveFormat::Read(R"({"Village": {"Resources": {"Counts": {"Bamboo": -1}}}})").has_value());
  const auto zero = SaveFormat::Read(R"({"Village": {"Resources": {"Counts": {"Bamboo": 0, "Sun": 2}}}})");
  ASSERT_TRUE(zero.has_value());
  EXPECT_EQ(zero->Village.Resources.Count(Resource::Sun), 2);
}

TEST(SaveFormat, ReadsResourceKeysByNameOrNumber) {
  const auto data = SaveFormat::Read(R"({"Village": {"Resources": {"Counts": {"Stone": 3, "7": 1, "Sun": 0}}}})");
  ASSERT_TRUE(data.has_value());
  // The key "7" is Lantern by its number, and Sun with a count of 0 leaves no entry in the map.
  EXPECT_EQ(data->Village.Resources.Counts, (std::map<Resource, int>{{Resource::Stone, 3}, {Resource::Lantern, 1}}));
}

// A value nested depth levels deep: arrays round a number.
std::string Nested(int depth) {
  // Nested(2) gives [[1]], so depth is the number of brackets open around the number.
  return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(SaveFormat, AValueNestedTooDeeplyInAGameEntryCostsThatEntryOnly) {
  // The save's own levels: the root, "Games" and the entry itself hold the first three.
  const std::string atTheLimit = Nested(254);
  // The root, "Games" and the 254 arrays above make 256 open levels; 400 arrays go well beyond
  // that wherever they stand.
  const std::string pastIt = Nested(400);
  // Comes after the deep value in the text, so these fields show that reading goes on properly
  // once an entry has been dropped. A new save has 0 seasons and Maximized true, so neither value
  // can come from a default.
  const std::string rest = R"("Village": {"SeasonsPlayed": 7}, "Settings": {"Maximized": false})";
  // What is lost depends on where the deep value stands. Under a named entry of "Games" or
  // "Choices" that entry alone goes, even when the depth begins further inside it, as with "Sets".
  // In the village, at the root, or in a "Games" that is a list, there is no such entry to drop,
  // and the file is refused.
  const struct {
    const char* what;
    std::string text;
    std::optional<Json> games;  // none: the file is refused
    Json choices;
  } cases[] = {
      {"a board nested to the limit is kept", R"({"Games": {"pairfinder": )" + atTheLimit + "}, " + rest + "}",
       Json::parse(R"({"pairfinder": )" + atTheLimit + "}"), Json::object()},
      {"a board nested past it is dropped, the other boards kept",
       R"({"Games": {"quadrille": {"Game": "Make21"}, "pairfinder": {"Sets": )" + pastIt + R"(}, "jadestack": [2]}, )" +
           rest + "}",
       Json::parse(R"({"quadrille": {"Game": "Make21"}, "jadestack": [2]})"), Json::object()},
      {"remembered choices nested past it are dropped",
       R"({"Choices": {"pairfinder": )" + pastIt + R"(, "other": 3}, )" + rest + "}", Json::object(),
       Json::parse(R"({"other": 3})")},
      {"past it in the village", R"({"Village": {"Extra": )" + pastIt + "}}", std::nullopt, Json::object()},
      {"past it beside the games", R"({"Extra": )" + pastIt + ", " + rest + "}", std::nullopt, Json::object()},
      {"past it in a games list that is no map", R"({"Games": [)" + pastIt + "]}", std::nullopt, Json::object()},
  };
  for (const auto& c : cases) {
    const std::optional<SaveData> data = SaveFormat::Read(c.text);
    // A case without games expects a refusal, so both optionals must agree before either is
    // dereferenced; the next line then leaves out the refused cases.
    ASSERT_EQ(data.has_value(), c.games.has_value()) << c.what;
    if (!data) continue;
    EXPECT_EQ(data->Games, *c.games) << c.what;
    EXPECT_EQ(data->Choices, c.choices) << c.what;
    EXPECT_EQ(data->Village.SeasonsPlayed, 7) << c.what;
    EXPECT_FALSE(data->Settings.Maximized) << c.what;
  }
}

}  // namespace
