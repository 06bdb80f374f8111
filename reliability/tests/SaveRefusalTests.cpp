// Saves that the file system refuses (a file-size limit, a full file system, a read-only file
// system) must return false and leave the previous save.json byte for byte, also for root. Each
// runs in a child process, which holds the limit or the private mount.
#include <sys/resource.h>
#include <csignal>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "reliability/tests/ChildProcess.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"
#include "village/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Exit codes of the children, one per way a refused save can go wrong.
enum Outcome : int {
  kRefusedCleanly = 0,
  kSetUpFailed = 1,
  kSaveClaimedSuccess = 2,
  kOldFileChanged = 3,
  kTemporaryLeft = 4,
  kNoRecovery = 5,
  kWrongReason = 6
};

SaveData Small() {
  SaveData data;
  data.Village.SeasonsPlayed = 4;
  return data;
}

// A save far larger than the room left for it.
SaveData Large() {
  SaveData data = Small();
  data.Games["jadestack"] = {{"Filler", std::string(256 * 1024, 'x')}};
  return data;
}

// Saves Large over the file that Small left, expecting the refusal for the reason and to change
// nothing on disk.
int ExpectRefused(const fs::path& path, const std::string& before, SaveFailure reason) {
  const SaveOutcome outcome = SaveStore(path).Save(Large());
  if (outcome) return kSaveClaimedSuccess;
  if (outcome.Failure != reason) return kWrongReason;
  if (ReadBytes(path) != before) return kOldFileChanged;
  if (fs::exists(path.string() + ".tmp")) return kTemporaryLeft;
  return kRefusedCleanly;
}

std::string Describe(int outcome) {
  switch (outcome) {
    case kRefusedCleanly: return "refused cleanly";
    case kSetUpFailed: return "the first save failed";
    case kSaveClaimedSuccess: return "Save returned true";
    case kOldFileChanged: return "the old file changed";
    case kTemporaryLeft: return "the temporary file was left behind";
    case kNoRecovery: return "saving failed again once there was room";
    case kWrongReason: return "the save was refused for another reason";
    default: return "the child ended with " + std::to_string(outcome);
  }
}

TEST(SaveRefusal, AFileSizeLimitRefusesTheSave) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  ASSERT_TRUE(SaveStore(path).Save(Small()));
  const std::string before = ReadBytes(path);
  const int outcome = childprocess::Run([&] {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit limit{64 * 1024, 64 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return int{kSetUpFailed};
    return ExpectRefused(path, before, SaveFailure::TooLarge);
  });
  EXPECT_EQ(outcome, kRefusedCleanly) << Describe(outcome);
  EXPECT_EQ(SaveStore(path).Load(), Small());
}

TEST(SaveRefusal, AFullFileSystemRefusesTheSaveAndFreesItsSpace) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  const int outcome = childprocess::Run([&] {
    if (!childprocess::MountPrivateTmpfs(folder.Path(), "1m")) return childprocess::kCannotSetUp;
    if (!SaveStore(path).Save(Small())) return int{kSetUpFailed};
    const std::string before = ReadBytes(path);
    {
      std::ofstream filler(folder.Path() / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      while (filler.write(block.data(), block.size())) {}
    }
    if (const int refused = ExpectRefused(path, before, SaveFailure::DiskFull); refused != kRefusedCleanly)
      return refused;
    fs::remove(folder.Path() / "filler");
    if (!SaveStore(path).Save(Large()) || SaveStore(path).Load() != Large()) return int{kNoRecovery};
    return int{kRefusedCleanly};
  });
  if (outcome == childprocess::kCannotSetUp) GTEST_SKIP() << "no private tmpfs can be mounted here";
  EXPECT_EQ(outcome, kRefusedCleanly) << Describe(outcome);
}

TEST(SaveRefusal, AReadOnlyFileSystemRefusesTheSave) {
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  const int outcome = childprocess::Run([&] {
    if (!childprocess::MountPrivateTmpfs(folder.Path(), "1m")) return childprocess::kCannotSetUp;
    if (!SaveStore(path).Save(Small())) return int{kSetUpFailed};
    const std::string before = ReadBytes(path);
    if (!childprocess::RemountReadOnly(folder.Path())) return childprocess::kCannotSetUp;
    return ExpectRefused(path, before, SaveFailure::ReadOnly);
  });
  if (outcome == childprocess::kCannotSetUp) GTEST_SKIP() << "no private tmpfs can be mounted here";
  EXPECT_EQ(outcome, kRefusedCleanly) << Describe(outcome);
}

}  // namespace
