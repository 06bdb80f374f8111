// Save files made to hurt: huge, deeply nested, binary, badly encoded, or with numbers past the
// 32-bit limits. Each must give a new save and a ".broken" copy of exactly its bytes, in bounded
// time and memory, without a stack overflow; only a board nested too deeply costs that board alone. Numbers right at
// the limits are real values: they load as written and survive play.
#include <cctype>
#include <chrono>
#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "reliability/tests/ChildProcess.h"
#include "village/SaveFormat.h"
#include "village/SaveStore.h"
#include "village/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// 100 * 2^20 = 104857600 bytes, well above the 64 MB growth the test allows, so a load that keeps
// the whole file in memory goes over the bound.
constexpr std::size_t kHundredMegabytes = 100u << 20;
// Deep enough that a reader which calls itself once per level would need 100000 stack frames,
// which shows up as a crashed child.
constexpr int kDeep = 100000;

// The value is pasted in as it stands: a caller wanting a JSON string brings its own quotes, and
// invalid bytes reach the file untouched.
std::string InABoard(const std::string& value) { return R"({"Version":1,"Games":{"jadestack":)" + value + "}}"; }

// Nested("[", "", "]", 3) gives "[[[]]]". It is built in loops, so making the text needs no deep
// stack of its own, and the reserve is the exact final length.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string text;
  text.reserve((open.size() + close.size()) * static_cast<std::size_t>(depth) + inner.size());
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// The size starts at 1 and grows by 2, so the loop ends at 104857601 bytes, inside the 16 spare
// ones. The closing "0" follows the last comma and keeps the array valid JSON, leaving size as its
// only oddity.
std::string ManyNumbers() {
  std::string numbers = "[";
  numbers.reserve(kHundredMegabytes + 16);
  while (numbers.size() < kHundredMegabytes) numbers += "0,";
  return numbers + "0]";
}

// The fixed seed matters: the test calls this once to write the file and again to check the broken
// copy, and both calls must give the same bytes.
std::string Garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The village carries three seasons played, so a reader that merely dropped the bad setting and
// kept the rest would not pass for a new save.
std::string WithSetting(const std::string& property, const std::string& number) {
  return R"({"Version":1,"Village":{"Plots":[],"SeasonsPlayed":3},"Settings":{")" + property + "\":" + number + "}}";
}
// Any JSON value fits as the number: the cases for Resources pass a whole object.
std::string WithVillage(const std::string& property, const std::string& number) {
  return R"({"Village":{")" + property + "\":" + number + "}}";
}

// Bytes is a function so that a 100 MB text exists only while its case runs. It must return the
// same text on every call. Name also becomes the test's name, so it has to stay distinct once
// TestName has replaced its punctuation.
struct BadFile {
  const char* Name;
  std::function<std::string()> Bytes;
};

// In the case of garbage after a save, the explicit length 5 keeps the zero byte, which would
// otherwise end the string after "{}". Where an empty village follows a played one, a reader that
// keeps the last duplicate would return data like a new save; only the check of the broken copy
// tells the two apart.
const BadFile kBadFiles[]{
    {"100 MB string in a board", [] { return InABoard('"' + std::string(kHundredMegabytes, 'a') + '"'); }},
    {"100 MB of numbers in a board", [] { return InABoard(ManyNumbers()); }},
    {"100000 nested arrays", [] { return Nested("[", "", "]", kDeep); }},
    {"100000 nested objects beside the boards",
     [] { return R"({"Games":{"jadestack":{}},"Deep":)" + Nested(R"({"a":)", "1", "}", kDeep) + "}"; }},
    {"100000 unclosed arrays", [] { return std::string(kDeep, '['); }},
    {"binary garbage", [] { return Garbage(64 * 1024); }},
    {"garbage after a save", [] { return std::string("{}\0\xff\xfe", 5); }},
    {"lone continuation byte in a string", [] { return InABoard("\"ab\x80\""); }},
    {"overlong encoding of a slash", [] { return InABoard("\"\xc0\xaf\""); }},
    {"sequence cut short by the quote", [] { return InABoard("\"\xe2\x82\""); }},
    {"encoded surrogate", [] { return InABoard("\"\xed\xa0\x80\""); }},
    {"unpaired surrogate escape", [] { return InABoard(R"("\ud800")"); }},
    {"invalid UTF-8 in a property name", [] { return InABoard("{\"\xff\":1}"); }},
    {"rank one past the 32-bit limit", [] { return WithVillage("Rank", "2147483648"); }},
    {"seasons one below the 32-bit limit", [] { return WithVillage("SeasonsPlayed", "-2147483649"); }},
    {"a count of 2^32", [] { return WithVillage("Resources", R"({"Counts":{"Bamboo":4294967296}})"); }},
    {"width past 64 bits", [] { return WithSetting("WindowWidth", "18446744073709551616"); }},
    {"height as a large float", [] { return WithSetting("WindowHeight", "1e10"); }},
    {"text size past the signed 64-bit limit", [] { return WithSetting("TextSize", "9223372036854775808"); }},
    {"version as a fraction", [] { return R"({"Version":1.5})"; }},
    {"a played village, then an empty one",
     [] { return R"({"Village":{"Plots":["Fence","Pagoda"],"SeasonsPlayed":40},"Village":{}})"; }},
    {"a count named twice", [] { return WithVillage("Resources", R"({"Counts":{"Bamboo":3,"Bamboo":9}})"); }},
    {"a negative count", [] { return WithVillage("Resources", R"({"Counts":{"Bamboo":-1}})"); }},
    {"the lowest count", [] { return WithVillage("Resources", R"({"Counts":{"Lantern":-2147483648}})"); }},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.Name; }

class HostileSave : public testing::TestWithParam<BadFile> {};

TEST_P(HostileSave, GivesANewSaveAndAnExactBrokenCopyInBoundedTimeAndMemory) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  const fs::path broken = path.string() + ".broken";
  {
    // The scope ends before the fork, so the child does not inherit a text of up to 100 MB.
    const std::string bytes = GetParam().Bytes();
    WriteBytes(path, bytes);
  }
  // The load runs in a child so that its peak memory is its own.
  const int outcome = childprocess::Run([&] {
    // Must come before the store is made: PeakMemoryGrowth subtracts the use recorded here.
    childprocess::ResetPeakMemory();
    const auto start = std::chrono::steady_clock::now();
    SaveStore store(path);
    const SaveData loaded = store.Load();
    const bool fresh = loaded == SaveData();
    const auto took = std::chrono::steady_clock::now() - start;
    // The child reports only the first failure, so a wrong result hides a slow or hungry load.
    if (!fresh) return 1;
    if (took > std::chrono::seconds(5)) return 2;
    if (childprocess::PeakMemoryGrowth() > (64ll << 20)) return 3;
    return 0;
  });
  // Indexed by the child's exit code. Codes outside 1 to 3 count as a crash, such as 70 for an
  // exception or 139 (128 + SIGSEGV) for a stack overflow.
  const char* const outcomes[]{"", "the file was taken as a save", "the load took over 5 s",
                               "the load needed over 64 MB"};
  ASSERT_EQ(outcome, 0) << (outcome >= 1 && outcome <= 3 ? outcomes[outcome] : "the load crashed");
  // The child's memory is gone, but the copy it left on disk is visible here. The expected bytes
  // are generated afresh.
  EXPECT_EQ(ReadBytes(broken), GetParam().Bytes());
}

TEST(HostileSaveBoards, A100000LevelBoardCostsThatBoardOnlyInBoundedTimeAndMemory) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  // Valid JSON throughout: only the depth of the one board is at fault, with a village and a
  // second board beside it to be kept.
  WriteBytes(path, R"({"Village":{"SeasonsPlayed":9},"Games":{"quadrille":{"Game":"Make21"},"jadestack":)" +
                       Nested(R"({"a":)", "1", "}", kDeep) + "}}");
  const int outcome = childprocess::Run([&] {
    childprocess::ResetPeakMemory();
    const auto start = std::chrono::steady_clock::now();
    const SaveData loaded = SaveStore(path).Load();
    const auto took = std::chrono::steady_clock::now() - start;
    // A size of 1 also rules out an empty entry left behind for the deep board.
    const bool kept =
        loaded.Village.SeasonsPlayed == 9 && loaded.Games.size() == 1 && loaded.Games.contains("quadrille");
    if (!kept) return 1;
    if (took > std::chrono::seconds(5)) return 2;
    if (childprocess::PeakMemoryGrowth() > (64ll << 20)) return 3;
    return 0;
  });
  const char* const outcomes[]{"", "the village or the other board was lost", "the load took over 5 s",
                               "the load needed over 64 MB"};
  ASSERT_EQ(outcome, 0) << (outcome >= 1 && outcome <= 3 ? outcomes[outcome] : "the load crashed");
  // The file as a whole was accepted, so it must not be set aside.
  EXPECT_FALSE(fs::exists(path.string() + ".broken"));
}

// GoogleTest accepts only letters, digits and underscores here: "a count of 2^32" becomes
// "a_count_of_2_32". The cast is needed because isalnum is undefined for negative char values.
std::string TestName(const testing::TestParamInfo<BadFile>& file) {
  std::string name;
  for (const char c : std::string(file.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSave, testing::ValuesIn(kBadFiles), TestName);

struct AtTheLimit {
  int Number;
  int Count;            // a store holds no negative count: the lowest is 0
  // INT_MAX stays where it is instead of wrapping, while INT_MIN still moves up by one.
  int AfterARoundEach;  // seasons played after one finished round
};

TEST(HostileSaveLimits, NumbersAtThe32BitLimitsLoadAsWrittenAndSurvivePlay) {
  for (const AtTheLimit c : {AtTheLimit{INT_MAX, INT_MAX, INT_MAX}, AtTheLimit{INT_MIN, 0, INT_MIN + 1}}) {
    const std::string n = std::to_string(c.Number), count = std::to_string(c.Count);
    TempFolder folder;
    const fs::path path = folder.Path() / "save.json";
    WriteBytes(path, R"({"Version":)" + n + R"(,"Village":{"Resources":{"Counts":{"Bamboo":)" + count +
                         R"(,"Lantern":)" + count + R"(}},"SeasonsPlayed":)" + n + R"(,"Rank":)" + n +
                         R"(},"Settings":{"WindowWidth":)" + n + R"(,"WindowHeight":)" + n + "}}");
    SaveStore store(path);
    SaveData data = store.Load();
    ASSERT_FALSE(fs::exists(path.string() + ".broken")) << n;
    EXPECT_EQ(data.Version, c.Number);
    EXPECT_EQ(data.Village.SeasonsPlayed, c.Number);
    EXPECT_EQ(data.Village.Resources.Count(Resource::Bamboo), c.Count);
    EXPECT_EQ(data.Settings.WindowWidth, c.Number);

    // Added to a store already at INT_MAX this would overflow, so the count must stop there; added
    // to 0 it lands exactly on INT_MAX. Both cases therefore expect the same Bamboo count below.
    const ResourceBag most = ResourceBag::Of({{Resource::Bamboo, INT_MAX}, {Resource::Lantern, INT_MAX}});
    EXPECT_FALSE(data.Village.Apply(Earned{most})) << n;
    // One more Lantern on a full store tests the same ceiling by way of a finished round, which
    // also advances the seasons.
    EXPECT_FALSE(data.Village.Apply(RoundFinished{ResourceBag::Of({{Resource::Lantern, 1}})})) << n;
    EXPECT_EQ(data.Village.SeasonsPlayed, c.AfterARoundEach) << n;
    EXPECT_EQ(data.Village.Resources.Count(Resource::Bamboo), INT_MAX) << n;
    (void)data.Village.Season();
    (void)data.Village.Year();
    ASSERT_TRUE(store.Save(data)) << n;
    // A second store reads the file, so the comparison covers what was written and not what the
    // first store remembers.
    EXPECT_EQ(SaveStore(path).Load(), data) << n;
  }
}

}  // namespace
