// Save paths that name no regular file: a FIFO (whose open would block), a device (which never
// ends), a folder (a player's own, given by mistake), a link loop. Each must load as a new save
// at once, tell why, and leave everything at the path as it was, writing nothing in that run.
// Files the store may not read are set aside; folders it may not write to refuse the save.
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "reliability/tests/ChildProcess.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"
#include "village/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Everything under a folder: each entry's kind, a link's target and a regular file's bytes.
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path name = entry.path().lexically_relative(folder);
    switch (entry.symlink_status().type()) {
      case fs::file_type::symlink: entries[name] = "link to " + fs::read_symlink(entry.path()).string(); break;
      case fs::file_type::regular: entries[name] = "file: " + ReadBytes(entry.path()); break;
      case fs::file_type::directory: entries[name] = "folder"; break;
      default: entries[name] = "special"; break;
    }
  }
  return entries;
}

struct Place {
  const char* Name;
  const char* SavePath;  // relative to the test's folder
  void (*Make)(const fs::path& folder);
  LoadOutcome Expected;
};

const Place kPlaces[]{
    {"FIFO", "save.json", [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "save.json").c_str(), 0644), 0); },
     LoadOutcome::NotAPlainFile},
    {"link to /dev/zero", "save.json", [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "save.json"); },
     LoadOutcome::NotAPlainFile},
    {"folder", "save.json",
     [](const fs::path& f) {
       fs::create_directory(f / "save.json");
       WriteBytes(f / "save.json" / "keep", "mine");
     },
     LoadOutcome::FolderInTheWay},
    {"a player's folder given as the path", "Documents/",
     [](const fs::path& f) {
       fs::create_directories(f / "Documents" / "letters");
       WriteBytes(f / "Documents" / "letters" / "dear.txt", "Dear friend");
     },
     LoadOutcome::FolderInTheWay},
    {"link loop", "save.json",
     [](const fs::path& f) {
       fs::create_symlink(f / "loop.json", f / "save.json");
       fs::create_symlink(f / "save.json", f / "loop.json");
     },
     LoadOutcome::Unreachable},
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.Name; }

std::string TestName(const testing::TestParamInfo<Place>& place) {
  std::string name;
  for (const char c : std::string(place.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class HostilePlace : public testing::TestWithParam<Place> {};

// Exit codes of the child, one per way it can go wrong.
enum Outcome : int { kLeftAlone = 0, kNotFresh = 1, kWrongOutcome = 2, kSaved = 3 };

TEST_P(HostilePlace, GivesANewSaveAtOnceAndLeavesThePlaceAsItWas) {
  TempFolder folder;
  GetParam().Make(folder.Path());
  const auto before = Snapshot(folder.Path());
  const fs::path path = folder.Path() / GetParam().SavePath;
  const int outcome = childprocess::Run([&] {
    ::alarm(5);  // a blocking open or an endless read ends the child with SIGALRM
    SaveStore store(path);
    if (store.Load() != SaveData{}) return int{kNotFresh};
    if (store.Loaded() != GetParam().Expected) return int{kWrongOutcome};
    SaveData played;
    played.Village.SeasonsPlayed = 3;
    if (store.Save(played).Failure != SaveFailure::NotThisRun) return int{kSaved};
    return int{kLeftAlone};
  });
  const char* const outcomes[]{"", "the data was not a new save", "the store told another outcome",
                               "the save was not refused"};
  ASSERT_EQ(outcome, kLeftAlone) << (outcome == 128 + SIGALRM       ? "the load did not end within 5 s"
                                     : outcome >= 1 && outcome <= 3 ? outcomes[outcome]
                                                                    : "the load crashed");
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Places, HostilePlace, testing::ValuesIn(kPlaces), TestName);

// Permissions do not hold for root, which reads and writes whatever the mode says: as root, the
// body runs in a child that has become the unprivileged user "nobody" and owns the folder.
int AsAnOrdinaryUser(const fs::path& folder, const std::function<int()>& body) {
  return childprocess::Run([&] {
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return childprocess::kCannotSetUp;
    }
    return body();
  });
}

TEST(HostilePlaceAccess, AFileWithoutReadPermissionIsSetAside) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  const std::string saved = R"({"Village": {"SeasonsPlayed": 3}})";
  const int outcome = AsAnOrdinaryUser(folder.Path(), [&] {
    WriteBytes(path, saved);
    fs::permissions(path, fs::perms::none);
    SaveStore store(path);
    if (store.Load() != SaveData{}) return 1;
    if (store.Loaded() != LoadOutcome::SetAsideUnreadable) return 2;
    if (!store.Save(SaveData{})) return 3;
    return 0;
  });
  if (outcome == childprocess::kCannotSetUp) GTEST_SKIP() << "cannot become an unprivileged user here";
  const char* const outcomes[]{"", "the data was not a new save", "the file was not set aside as unreadable",
                               "the next save failed"};
  ASSERT_EQ(outcome, 0) << (outcome >= 1 && outcome <= 3 ? outcomes[outcome] : "the child crashed");
  EXPECT_EQ(ReadBytes(path.string() + ".unreadable"), saved);  // read here as root, or as its owner
}

TEST(HostilePlaceAccess, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  const int outcome = AsAnOrdinaryUser(folder.Path(), [&] {
    if (!SaveStore(path).Save(SaveData{})) return 1;
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    SaveStore store(path);
    SaveData played = store.Load();
    played.Village.SeasonsPlayed = 3;
    if (store.Save(played).Failure != SaveFailure::NoPermission) return 2;
    if (SaveStore(path).Load() != SaveData{}) return 3;
    return 0;
  });
  if (outcome == childprocess::kCannotSetUp) GTEST_SKIP() << "cannot become an unprivileged user here";
  const char* const outcomes[]{"", "the first save failed", "the save was not refused for want of permission",
                               "the old file changed"};
  ASSERT_EQ(outcome, 0) << (outcome >= 1 && outcome <= 3 ? outcomes[outcome] : "the child crashed");
}

}  // namespace
