/*
 * Drives SaveStore against real files in a temporary folder and checks three things together: what
 * Load returns, which outcome Loaded reports and what is left on disk. A test puts bytes, a link
 * or a folder at the save path or at a sibling name ending in .tmp, .broken or .unreadable, then
 * loads and saves. What a store met in Load decides what its later Save may do, so that sequence
 * has to run on one store object. A second SaveStore on the same path stands for the next start of
 * the game and sees nothing but the disk. The last test covers how the player's own path follows
 * from the environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "village/SaveFormat.h"
#include "village/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Appends to the whole file name, so save.json becomes save.json.tmp. The / operator would add a
// path component instead, and replace_extension would drop the .json.
fs::path WithSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Googletest builds a new fixture for each test, so files left by one test cannot reach another.
class SaveStoreTest : public testing::Test {
 protected:
  // Members are initialized in the order they are declared: path needs folder, and store needs
  // path. Destruction runs backwards, so the folder is removed last.
  TempFolder folder;
  fs::path path = folder.Path() / "save.json";
  SaveStore store{path};
};

// A save with values set in each part, including the first and last plots (0 and 17), a null, a
// fraction and non-ASCII text. Each call builds an equal value, so tests can compare a loaded save
// with a new call.
SaveData PlayedSave() {
  SaveData data;
  data.Version = 3;
  data.Village.Plots[0] = BuildingKind::Pagoda;
  data.Village.Plots[7] = BuildingKind::KoiPond;
  data.Village.Plots[17] = BuildingKind::CherryGrove;
  data.Village.Resources = ResourceBag::Of({{Resource::Lantern, 2}, {Resource::Bamboo, 14}, {Resource::Sun, 1}});
  data.Village.SeasonsPlayed = 9;
  data.Village.Rank = 2;
  data.Games = Json::parse(R"({"jadestack": {"Kinds": ["Sun", "Wind"], "Hints": 3, "Time": 12.25},
                                 "pairfinder": {"Cards": [[1, 2], [3, null]], "Text": "Ünïcode ✓"}})");
  data.Choices = Json::parse(R"({"pairfinder": {"Players": 3, "Deck": "Words"}})");
  // Filled by position. The two flags and the two numbers sit side by side, so swapping either
  // pair would still compile.
  data.Settings = {TextSize::Normal, ScanSpeed::Slow, true, false, 1024, 700};
  return data;
}

TEST_F(SaveStoreTest, AMissingFileGivesANewSaveAndCreatesNothing) {
  EXPECT_EQ(store.Load(), SaveData{});
  // Load must leave no trace here: no save, no temporary file and no set-aside copy.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveStoreTest, WhatIsSavedLoadsBackFieldByField) {
  const SaveData data = PlayedSave();
  ASSERT_TRUE(store.Save(data));
  // The temporary name has to be gone once the save has succeeded.
  EXPECT_FALSE(fs::exists(WithSuffix(path, ".tmp")));
  // A new store has no memory of the save, so what it returns must come from the file.
  const SaveData loaded = SaveStore(path).Load();
  // Compared one by one so that a failure points at the part that was lost.
  EXPECT_EQ(loaded.Version, data.Version);
  EXPECT_EQ(loaded.Village, data.Village);
  EXPECT_EQ(loaded.Games, data.Games);
  EXPECT_EQ(loaded.Games.dump(), data.Games.dump()) << "property order kept";
  EXPECT_EQ(loaded.Choices, data.Choices);
  EXPECT_EQ(loaded.Settings, data.Settings);
  // The file holds exactly the bytes SaveFormat::Write gives, with nothing added before or after.
  EXPECT_EQ(ReadBytes(path), SaveFormat::Write(data));
}

TEST_F(SaveStoreTest, ALeftoverTemporaryFileIsReplacedNotWrittenThrough) {
  // A crash can leave the temporary path behind, here as a link to another file.
  const fs::path other = folder.Path() / "other.txt";
  WriteBytes(other, "not a save");
  fs::create_symlink(other, WithSuffix(path, ".tmp"));
  ASSERT_TRUE(store.Save(PlayedSave()));
  // Opening the temporary name for writing would follow the link and put the save into other.txt.
  // Unchanged text here shows that the link itself was replaced.
  EXPECT_EQ(ReadBytes(other), "not a save");
  EXPECT_EQ(SaveStore(path).Load(), PlayedSave());
}

TEST_F(SaveStoreTest, SavingIntoAMissingFolderCreatesIt) {
  // Both a and b are missing, so more than one level has to be created.
  const fs::path deep = folder.Path() / "a" / "b" / "save.json";
  ASSERT_TRUE(SaveStore(deep).Save(PlayedSave()));
  EXPECT_EQ(SaveStore(deep).Load(), PlayedSave());
}

// A file whose whole content is the JSON value null counts as a new save. A null deeper down, such
// as for Village, makes the file broken (see the BadFiles cases).
TEST_F(SaveStoreTest, NullFileGivesANewSaveWithoutABrokenCopy) {
  // The space and the line ending show that whitespace around the null makes no difference.
  WriteBytes(path, " null\r\n");
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_FALSE(fs::exists(WithSuffix(path, ".broken")));
}

// One file content that Load must reject as a whole. Name also becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct BadFile {
  const char* Name;
  std::string Text;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.Name; }

// Joins the fixture with a parameter, so each bad file gets its own folder and store.
class BadFiles : public SaveStoreTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, GiveANewSaveAndAnExactBrokenCopy) {
  const std::string& bad = GetParam().Text;
  WriteBytes(path, bad);
  // An older copy is in place beforehand, to show that the latest bad file takes over the .broken
  // name.
  WriteBytes(WithSuffix(path, ".broken"), "an older broken copy");
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(store.Loaded(), LoadOutcome::SetAsideBroken);
  EXPECT_EQ(ReadBytes(WithSuffix(path, ".broken")), bad);
  EXPECT_EQ(ReadBytes(path), bad) << "the bad file stays until the next save";
  // Saving is allowed after SetAsideBroken because the bad bytes now exist in the copy. Compare
  // KeptInPlace, after which Save refuses.
  ASSERT_TRUE(store.Save(SaveData{}));
  EXPECT_EQ(SaveStore(path).Load(), SaveData{});
}

// Outside a game's entry a value nested too deeply costs the file; inside one, only that entry
// (SaveFormat's tests).
std::string DeeplyNested(int depth) {
  // Depth 3 gives {"Village": {"Deep": [[[]]]}}. The string constructor taking a count and a
  // character needs round brackets; braces would make a list of characters.
  return R"({"Village": {"Deep": )" + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + "}}";
}

// Runs from syntax errors through wrong types, ranges, unknown names and nulls to repeated keys.
// The two rank limits lie one step outside a 32-bit int: 2147483648 is one above its maximum and
// -2147483649 one below its minimum. MemberCount serves as the first number past the end, so those
// cases move along when an enum grows. ResourceGivenTwice names a resource once by name and once
// by number, so comparing key texts would not find the repeat. The 0xff byte can't occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    testing::Values(
        BadFile{"MissingBrace", R"({"Version": 1, "Village": {"Rank": 0})"}, BadFile{"Empty", ""},
        BadFile{"Comment", "{\n// note\n\"Version\": 1}"}, BadFile{"BlockComment", R"({/* note */ "Version": 1})"},
        BadFile{"TrailingComma", R"({"Version": 1,})"},
        BadFile{"TrailingCommaInArray", R"({"Village": {"Plots": [null, null,]}})"}, BadFile{"NotAnObject", "[1, 2]"},
        BadFile{"TextForRank", R"({"Village": {"Rank": "2"}})"},
        BadFile{"FractionForRank", R"({"Village": {"Rank": 1.0}})"},
        BadFile{"RankPast32Bits", R"({"Village": {"Rank": 2147483648}})"},
        BadFile{"RankBelow32Bits", R"({"Village": {"Rank": -2147483649}})"},
        BadFile{"NumberForFlag", R"({"Settings": {"Fullscreen": 1}})"},
        BadFile{"NullForFlag", R"({"Settings": {"Maximized": null}})"},
        BadFile{"TextForCount", R"({"Village": {"Resources": {"Counts": {"Sun": "3"}}}})"},
        BadFile{"UnknownBuildingName", R"({"Village": {"Plots": ["Castle"]}})"},
        BadFile{"BuildingNameInWrongCase", R"({"Village": {"Plots": ["fence"]}})"},
        BadFile{"BuildingNumberPastTheEnd",
                R"({"Village": {"Plots": [)" + std::to_string(MemberCount<BuildingKind>()) + "]}}"},
        BadFile{"UnknownResourceName", R"({"Village": {"Resources": {"Counts": {"Gold": 1}}}})"},
        BadFile{"ResourceNumberPastTheEnd",
                R"({"Village": {"Resources": {"Counts": {")" + std::to_string(MemberCount<Resource>()) + R"(": 1}}}})"},
        BadFile{"ResourceGivenTwice", R"({"Village": {"Resources": {"Counts": {"Sun": 1, "3": 2}}}})"},
        BadFile{"UnknownTextSizeName", R"({"Settings": {"TextSize": "Huge"}})"},
        BadFile{"UnknownScanSpeedName", R"({"Settings": {"OneButton": "slow"}})"},
        BadFile{"NullVillage", R"({"Village": null})"}, BadFile{"NullPlots", R"({"Village": {"Plots": null}})"},
        BadFile{"NullResources", R"({"Village": {"Resources": null}})"},
        BadFile{"NullSettings", R"({"Settings": null})"}, BadFile{"GamesNotAnObject", R"({"Games": [1]})"},
        BadFile{"VillageGivenTwice", R"({"Village": {"Plots": ["Fence"], "SeasonsPlayed": 8}, "Village": {}})"},
        BadFile{"SettingGivenTwice", R"({"Settings": {"TextSize": "Normal", "TextSize": "Large"}})"},
        BadFile{"NegativeCount", R"({"Village": {"Resources": {"Counts": {"Bamboo": -1}}}})"},
        BadFile{"InvalidUtf8", "{\"Games\": {\"x\": \"\xff\"}}"}, BadFile{"NestedTooDeeply", DeeplyNested(100000)}),
    [](const auto& test) { return std::string(test.param.Name); });

// Some wrong values are repaired instead of costing the file: the plot list is brought to 18
// entries and the rank into 0 to 2.
TEST_F(SaveStoreTest, LoadRepairsPlotsAndRank) {
  struct Case {
    const char* Name;
    std::string Plots;
    int Rank;
    int ExpectedRank;
  };
  // In the first case the fence is plot 0 and the pagoda plot 17, the last that fits; the two
  // orchards behind it are cut off. A rank of -4 becomes 0, and 99 becomes 2.
  const Case cases[]{
      {"20 plots", R"(["Fence", null, null, null, null, null, null, null, null, null, null, null, null, null, null,
                        null, null, "Pagoda", "Orchard", "Orchard"])",
       1, 1},
      {"3 plots", R"(["Fence", null, "Pagoda"])", -4, 0},
      {"rank past the end", R"([])", 99, 2},
  };
  for (const auto& c : cases) {
    WriteBytes(path, R"({"Village": {"Plots": )" + c.Plots + R"(, "Rank": )" + std::to_string(c.Rank) + "}}");
    const VillageState village = SaveStore(path).Load().Village;
    // The lists hold 20, 3 and 0 entries, and each must come out as 18 plots.
    ASSERT_EQ(village.Plots.size(), 18u) << c.Name;
    EXPECT_EQ(village.Rank, c.ExpectedRank) << c.Name;
    const int fences = village.Count(BuildingKind::Fence);
    // A fence is worth 1 and a pagoda 12, so both together give 13. Had the two orchards been
    // kept, at 7 each, the first case would give 27. The empty list has no fence and gives 0.
    EXPECT_EQ(village.Beauty(), c.Plots.find("Pagoda") != std::string::npos ? 13 : fences) << c.Name;
  }
}

// Leaving out Settings is fine and gives the defaults, whereas "Settings": null makes the file
// broken.
TEST_F(SaveStoreTest, AFileWithoutSettingsGetsNewSaveSettings) {
  WriteBytes(path, R"({"Version": 2, "Village": {"SeasonsPlayed": 5}})");
  const SaveData data = store.Load();
  EXPECT_EQ(data.Settings, Settings{});
  // Four seasons make a year, so 5 played is one full year and one season more: spring has passed
  // and it is summer.
  EXPECT_EQ(data.Village.Season(), SeasonOfYear::Summer);
}

// A regular file that cannot be read, also not by root: reading /proc/self/mem at its start fails.
void LinkToAnUnreadableFile(const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }

TEST_F(SaveStoreTest, AnUnreadableFileIsMovedAsideNotDestroyed) {
  LinkToAnUnreadableFile(path);
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(store.Loaded(), LoadOutcome::SetAsideUnreadable);
  // The link itself was renamed, not what it points to, so its text can still be read at the new
  // name.
  EXPECT_EQ(fs::read_symlink(WithSuffix(path, ".unreadable")), "/proc/self/mem");
  // The move has freed the save path, so the same store may write there.
  EXPECT_TRUE(store.Save(PlayedSave()));
  EXPECT_EQ(SaveStore(path).Load(), PlayedSave());
}

// With the .unreadable name taken, moving the file would destroy an earlier one. The store then
// keeps both files and gives up saving for this run.
TEST_F(SaveStoreTest, AnUnreadableFileThatCannotBeMovedIsLeftAlone) {
  LinkToAnUnreadableFile(path);
  WriteBytes(WithSuffix(path, ".unreadable"), "an earlier one");
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(store.Loaded(), LoadOutcome::KeptInPlace);
  // The refusal comes from what this store met in Load; PlayedSave itself is a save that can be
  // written elsewhere.
  EXPECT_EQ(store.Save(PlayedSave()).Failure, SaveFailure::NotThisRun);
  EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem");
  EXPECT_EQ(ReadBytes(WithSuffix(path, ".unreadable")), "an earlier one");
}

TEST_F(SaveStoreTest, ABadFileThatCannotBeCopiedIsNotOverwritten) {
  WriteBytes(path, "{broken");
  fs::create_directory(WithSuffix(path, ".broken.tmp"));  // blocks writing the copy
  // The copy is first written under .broken.tmp, so a folder at that name means no copy is made.
  // The bad file is then the sole holder of its bytes, and Save must not replace it.
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(store.Loaded(), LoadOutcome::KeptInPlace);
  EXPECT_FALSE(store.Save(SaveData{}));
  EXPECT_EQ(ReadBytes(path), "{broken");
}

TEST_F(SaveStoreTest, ASaveLargerThanTheNextStartReadsIsRefusedAndTheOldFileKept) {
  // Compact and exactly at the reading limit: it loads, and grows when written with indentation.
  const std::string head = R"({"Games":{"x":")", tail = R"("}})";
  // The filler is the limit less the 15 characters of head and the 3 of tail, which makes the file
  // exactly LargestSave bytes long.
  const std::string large = head + std::string(SaveStore::LargestSave - head.size() - tail.size(), 'a') + tail;
  WriteBytes(path, large);
  SaveData data = store.Load();
  // Loading a file of exactly the limit must work, or the refusal below would have a different
  // cause.
  ASSERT_EQ(store.Loaded(), LoadOutcome::Read);
  data.Village.SeasonsPlayed = 1;
  // What counts is the size of the text about to be written. If it were saved anyway, the next
  // start would find a file above its reading limit.
  EXPECT_EQ(store.Save(data).Failure, SaveFailure::TooLarge);
  EXPECT_EQ(ReadBytes(path), large);
  // Plays the next start: the old file is still complete and readable after the refused save.
  SaveStore again(path);
  EXPECT_EQ(again.Load().Games, data.Games);
  EXPECT_EQ(again.Loaded(), LoadOutcome::Read);

  data.Games.clear();  // the game replaced its board: saving works again
  // TooLarge applies to that one attempt, unlike NotThisRun. The same store can save again once
  // the data is small enough.
  EXPECT_TRUE(store.Save(data));
  EXPECT_EQ(SaveStore(path).Load(), data);
}

TEST_F(SaveStoreTest, ASaveOverTheLimitThatCannotBeMovedAsideIsNeitherToldAsKeptNorWritten) {
  // One byte above the limit. Spaces will do, since the size alone has to rule the file out.
  WriteBytes(path, std::string(SaveStore::LargestSave + 1, ' '));
  // A folder holding a file at the ".broken" name: the move is refused.
  fs::create_directories(WithSuffix(path, ".broken") / "x");
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(store.Loaded(), LoadOutcome::KeptInPlace);
  EXPECT_EQ(store.Save(PlayedSave()).Failure, SaveFailure::NotThisRun);
  EXPECT_EQ(fs::file_size(path), SaveStore::LargestSave + 1) << "the large file is left whole";
  EXPECT_TRUE(fs::is_directory(WithSuffix(path, ".broken") / "x"));
}

// Members this version does not know are kept beside the object they came from and written back,
// so playing here does not strip a newer save.
TEST_F(SaveStoreTest, ASaveFromANewerVersionIsPlayedToldAndKeepsWhatItHolds) {
  WriteBytes(path, R"({"Version": 7, "Pets": ["Mochi"], "Village": {"SeasonsPlayed": 3, "Pond": 1}})");
  SaveData data = store.Load();
  EXPECT_EQ(store.Loaded(), LoadOutcome::ReadFromNewer);
  EXPECT_EQ(data.Village.SeasonsPlayed, 3);
  data.Village.SeasonsPlayed = 4;
  ASSERT_TRUE(store.Save(data));
  SaveStore next(path);
  EXPECT_EQ(next.Load(), data);
  // The saved file still counts as newer, so Save has not lowered the version number it was loaded
  // with.
  EXPECT_EQ(next.Loaded(), LoadOutcome::ReadFromNewer);
  // Pets stood at the top level and Pond inside Village, and each is kept at its own level. The
  // known members Version and SeasonsPlayed are not repeated there.
  EXPECT_EQ(data.Kept.Root, Json::parse(R"({"Pets": ["Mochi"]})"));
  EXPECT_EQ(data.Kept.Village, Json::parse(R"({"Pond": 1})"));

  WriteBytes(path, R"({"Version": 1})");
  EXPECT_EQ(SaveStore(path).Load().Version, 1);
  SaveStore current(path);
  current.Load();
  EXPECT_EQ(current.Loaded(), LoadOutcome::Read) << "this version's own save is not told";
}

TEST_F(SaveStoreTest, ALinkedSaveIsWrittenWhereTheLinkLeadsAndStaysALink) {
  const fs::path synced = folder.Path() / "synced" / "Hollowmere.json";
  fs::create_directories(synced.parent_path());
  struct Case {
    const char* Name;
    fs::path LinkText;
  };
  const Case cases[]{
      {"absolute link", synced},
      {"relative link", fs::path("synced") / "Hollowmere.json"},
  };
  for (const Case& c : cases) {
    // Puts a new save back at the target, so the second round can't pass on what the first one
    // wrote.
    WriteBytes(synced, SaveFormat::Write(SaveData{}));
    // Removes the link and leaves its target. In the first round nothing is there, which
    // fs::remove accepts.
    fs::remove(path);
    // A relative link text is resolved from the folder holding the link, not from the working
    // directory, so both cases lead to the same file.
    fs::create_symlink(c.LinkText, path);
    SaveStore linked(path);
    ASSERT_EQ(linked.Load(), SaveData{}) << c.Name;
    ASSERT_TRUE(linked.Save(PlayedSave())) << c.Name;
    EXPECT_TRUE(fs::is_symlink(path)) << c.Name;
    // The text must stay as written too: a relative link may not turn into an absolute one.
    EXPECT_EQ(fs::read_symlink(path), c.LinkText) << c.Name;
    EXPECT_EQ(ReadBytes(synced), SaveFormat::Write(PlayedSave())) << c.Name;
    // The temporary file may be left neither beside the link nor beside its target.
    EXPECT_FALSE(fs::exists(WithSuffix(path, ".tmp"))) << c.Name;
    EXPECT_FALSE(fs::exists(WithSuffix(synced, ".tmp"))) << c.Name;
    EXPECT_EQ(SaveStore(path).Load(), PlayedSave()) << c.Name;
  }
}

TEST_F(SaveStoreTest, SomethingPutAtTheSavePathDuringPlayIsNotReplaced) {
  struct Case {
    const char* Name;
    // A std::function, because one of the cases captures the fixture to reach its folder.
    std::function<void(const fs::path&)> Put;
  };
  const Case cases[]{
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"link to a folder", [this](const fs::path& p) { fs::create_symlink(folder.Path(), p); }},
  };
  for (const Case& c : cases) {
    fs::remove(path);
    SaveStore playing(path);
    // The store first saves and loads normally, so the refusal below is due to what appears at the
    // path afterwards and not to a bad start.
    ASSERT_TRUE(playing.Save(SaveData{})) << c.Name;
    playing.Load();
    fs::remove(path);
    c.Put(path);
    // symlink_status looks at the entry itself. Plain status would follow a link and report the
    // device or folder behind it.
    const fs::file_type put = fs::symlink_status(path).type();
    EXPECT_EQ(playing.Save(PlayedSave()).Failure, SaveFailure::InTheWay) << c.Name;
    EXPECT_EQ(fs::symlink_status(path).type(), put) << c.Name << " was replaced";
    EXPECT_FALSE(fs::exists(WithSuffix(path, ".tmp"))) << c.Name;
  }
}

// Each case blocks a different step: creating the folder, writing the temporary file, or putting
// the result in place.
TEST_F(SaveStoreTest, AFailedSaveLeavesTheOldFileAsItWas) {
  struct Case {
    const char* Name;
    fs::path Path;
    // Sets up the obstacle just before the save. The first case needs none, since plain is already
    // a regular file when the loop starts.
    std::function<void(const fs::path&)> Block;
  };
  const fs::path plain = folder.Path() / "plain";
  const Case cases[]{
      {"folder is a regular file", plain / "save.json", [](const fs::path&) {}},
      {"temporary path is a folder", path,
       [](const fs::path& p) { fs::create_directories(WithSuffix(p, ".tmp") / "x"); }},
      {"save path is a full folder", folder.Path() / "dir.json",
       [](const fs::path& p) { fs::create_directories(p / "x"); }},
      {"save path became an empty folder", folder.Path() / "empty.json",
       [](const fs::path& p) { fs::create_directories(p); }},
  };
  WriteBytes(plain, "not a folder");
  // Has to come before the loop, because the second case blocks the temporary name of this same
  // path and leaves it blocked.
  ASSERT_TRUE(store.Save(SaveData{}));
  const std::string old = ReadBytes(path);
  for (const auto& c : cases) {
    c.Block(c.Path);
    EXPECT_EQ(SaveStore(c.Path).Save(PlayedSave()).Failure, SaveFailure::InTheWay) << c.Name;
    EXPECT_EQ(ReadBytes(path), old) << c.Name;
    // Asks for a regular file instead of mere existence, since the second case has a folder of its
    // own at that name.
    EXPECT_FALSE(fs::is_regular_file(WithSuffix(c.Path, ".tmp"))) << c.Name;
  }
  EXPECT_EQ(ReadBytes(plain), "not a folder");
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  // An empty optional unsets the variable, while an empty string sets it to nothing. The path test
  // needs both.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied into a string at once, because the pointer from getenv may not
    // survive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is unset again, not left empty.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after something else had changed it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Not copied, so the name has to outlive this object. String literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveStorePath, ThePlayersSaveIsInTheDataFolderAndOfThePlayerCreatesIt) {
  TempFolder home;
  // Points HOME at the temporary folder, so that OfThePlayer creates nothing in the real home.
  // Declared after home, it is restored before that folder is removed.
  const ScopedEnv homeEnv("HOME", home.Path().string());
  struct Case {
    std::optional<std::string> XdgDataHome;
    fs::path Expected;
  };
  // An absolute XDG_DATA_HOME is used as it is. Unset, empty and relative values all fall back to
  // .local/share under HOME.
  const Case cases[]{
      {(home.Path() / "data").string(), home.Path() / "data" / "Hollowmere" / "save.json"},
      {std::nullopt, home.Path() / ".local" / "share" / "Hollowmere" / "save.json"},
      {"", home.Path() / ".local" / "share" / "Hollowmere" / "save.json"},
      {"relative/path", home.Path() / ".local" / "share" / "Hollowmere" / "save.json"},
  };
  for (const auto& c : cases) {
    const ScopedEnv xdg("XDG_DATA_HOME", c.XdgDataHome);
    // The last three cases share one folder, so it is missing in the first two rounds and present
    // in the others. Comparing before and after fits both.
    const bool folderExisted = fs::exists(c.Expected.parent_path());
    EXPECT_EQ(SaveStore::PlayerSavePath(), c.Expected);
    EXPECT_EQ(fs::exists(c.Expected.parent_path()), folderExisted) << "only OfThePlayer creates the folder";
    const SaveStore store = SaveStore::OfThePlayer();
    EXPECT_EQ(store.Path(), c.Expected);
    EXPECT_TRUE(fs::is_directory(c.Expected.parent_path()));
  }
}

}  // namespace
