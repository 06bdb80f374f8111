// One game per save: a claim on a save, and what a second claim on it finds.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/SaveClaim.h"
#include "ui/tests/ShellTesting.h"

namespace {

namespace fs = std::filesystem;
using Outcome = SaveClaim::Outcome;

// Waits up to two seconds for the count to reach at least n.
bool Reaches(const std::atomic<int>& count, int n) {
  // The steady clock never jumps, so a change of the system's time can neither cut the wait short
  // nor stretch it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (count < n && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Reads the count afresh, so an ask that came in during the last sleep still counts although the
  // time is up.
  return count >= n;
}

TEST(SaveClaim, ASecondClaimOnTheSameSaveByAnyNameAsksTheFirstAndOthersAreFree) {
  shelltest::TempFolder folder;
  const fs::path save = folder.Path / "dir" / "save.json";
  fs::create_directories(folder.Path / "dir" / "sub");
  std::ofstream(save) << "{}";
  fs::create_symlink(save, folder.Path / "link.json");
  // Atomic, because the test polls it while the callback may add to it. Declared before the claim,
  // so it outlives the callback that refers to it.
  std::atomic<int> asked = 0;
  const SaveClaim first(save, [&] { ++asked; });
  ASSERT_EQ(first.Result(), Outcome::Claimed);
  struct Case {
    const char* Name;
    fs::path Path;
    Outcome Expected;
  };
  const Case cases[]{
      {"the same path", save, Outcome::OpenElsewhere},
      {"with . and ..", folder.Path / "dir" / "sub" / ".." / "." / "save.json", Outcome::OpenElsewhere},
      {"through a link", folder.Path / "link.json", Outcome::OpenElsewhere},
      {"another save", folder.Path / "dir" / "other.json", Outcome::Claimed},
      {"the save's temporary name", folder.Path / "dir" / "save.json.tmp", Outcome::Claimed},
  };
  // The running total the first claim should have reached: 1, 2 and 3 over the three cases that
  // name its save. The two free cases leave it alone, which the check after the loop confirms.
  int asks = 0;
  for (const Case& c : cases) {
    const SaveClaim second(c.Path, [] {});
    EXPECT_EQ(second.Result(), c.Expected) << c.Name;
    if (c.Expected == Outcome::OpenElsewhere) {
      EXPECT_TRUE(Reaches(asked, ++asks)) << c.Name << ": the first was asked";
    }
  }
  EXPECT_EQ(asked, asks) << "only a start on the same save asks";
}

TEST(SaveClaim, AClaimGivenUpLeavesNothingBehindThatBlocksTheNext) {
  shelltest::TempFolder folder;
  const fs::path save = folder.Path / "save.json";
  // Each claim ends with its pass of the loop, so the next pass finds the save free only if the
  // destructor gave up everything.
  for (int run = 0; run < 3; ++run) {
    const SaveClaim claim(save, [] {});
    EXPECT_EQ(claim.Result(), Outcome::Claimed) << run;
  }
  EXPECT_TRUE(fs::is_empty(folder.Path)) << "no file is made";
}

TEST(SaveClaim, AGameThatTakesNoMoreAsksStillCountsAsOpenAndNoStartWaitsOnIt) {
  shelltest::TempFolder folder;
  const fs::path save = folder.Path / "save.json";
  // A holder that listens and never answers, as a game that hangs does.
  const std::string name = SaveClaim::NameFor(save);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The name goes in after a leading zero byte, which on Linux makes an abstract address: it has
  // no file in the folder.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  // Counts the leading zero and the name but not the unused rest of sun_path, since in an abstract
  // address every counted byte is part of the name.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int holder = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_EQ(::bind(holder, reinterpret_cast<const sockaddr*>(&address), length), 0);
  // Nothing ever accepts, so connections pile up in the short queue and later attempts meet a full
  // one.
  ASSERT_EQ(::listen(holder, 1), 0);
  const auto start = std::chrono::steady_clock::now();
  for (int attempt = 0; attempt < 20; ++attempt) {
    const SaveClaim again(save, [] {});
    EXPECT_EQ(again.Result(), Outcome::OpenElsewhere) << attempt;
  }
  // Twenty attempts within 5 s leave each about 0.25 s on average.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ::close(holder);
}

}  // namespace
