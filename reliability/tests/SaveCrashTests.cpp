// A writer process saves ever-changing data in a loop and is killed with SIGKILL at random
// moments; after every kill the save file must hold, whole, either the last save the writer
// finished or the one it was writing, never a mix and never nothing.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "village/SaveData.h"
#include "village/SaveStore.h"
#include "village/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The data of save number n: every part changes with n and the length of the file does too,
// so a file mixed from two saves cannot pass for either.
SaveData Generation(std::int32_t n) {
  SaveData data;
  data.Village.SeasonsPlayed = n;
  data.Village.Resources = ResourceBag::Of({{Resource::Bamboo, n + 1}, {Resource::Lantern, n % 7 + 1}});
  const auto kinds = AllMembers<BuildingKind>();
  data.Village.Plots[static_cast<std::size_t>(n) % data.Village.Plots.size()] =
      kinds[static_cast<std::size_t>(n) % kinds.size()];
  data.Games["quadrille"] = {{"Generation", n}, {"Filler", std::string(static_cast<std::size_t>(n % 613) * 5, 'x')}};
  data.Settings.WindowWidth = 800 + n % 1000;
  return data;
}

// Saves generations from first on, reporting each finished save's number through the pipe.
[[noreturn]] void WriteForever(const fs::path& path, std::int32_t first, int report) {
  SaveStore store(path);
  for (std::int32_t n = first;; ++n) {
    if (!store.Save(Generation(n))) ::_exit(3);
    if (::write(report, &n, sizeof n) != sizeof n) ::_exit(4);
  }
}

struct Kill {
  std::optional<std::int32_t> LastFinished;  // the writer's last reported save, if any
  int ExitStatus = 0;
};

// Starts a writer at generation first, kills it after delay and collects what it reported.
Kill StartAndKill(const fs::path& path, std::int32_t first, std::chrono::microseconds delay) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const pid_t writer = ::fork();
  if (writer == 0) {
    ::close(pipeEnds[0]);
    WriteForever(path, first, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  std::this_thread::sleep_for(delay);
  ::kill(writer, SIGKILL);
  Kill kill;
  ::waitpid(writer, &kill.ExitStatus, 0);
  std::int32_t n = 0;
  while (::read(pipeEnds[0], &n, sizeof n) == sizeof n) kill.LastFinished = n;
  ::close(pipeEnds[0]);
  return kill;
}

// 1000 kills, or as many as HOLLOWMERE_SAVE_KILLS asks for in a longer run.
int KillCount() {
  const char* asked = std::getenv("HOLLOWMERE_SAVE_KILLS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 1000;
}

TEST(SaveCrash, EveryKillLeavesTheLastOrTheNextSaveWhole) {
  const int kills = KillCount();
  TempFolder folder;
  const fs::path path = folder.Path() / "save.json";
  ASSERT_TRUE(SaveStore(path).Save(Generation(0)));

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  std::int32_t onDisk = 0;
  int caughtInTheAct = 0;  // kills after the file was replaced but before the writer reported it
  for (int k = 0; k < kills; ++k) {
    const Kill kill = StartAndKill(path, onDisk + 1, std::chrono::microseconds(delayMicros(random)));
    ASSERT_TRUE(WIFSIGNALED(kill.ExitStatus)) << "the writer failed on its own at kill " << k;
    const std::int32_t last = kill.LastFinished.value_or(onDisk);

    const SaveData loaded = SaveStore(path).Load();
    ASSERT_FALSE(fs::exists(path.string() + ".broken")) << "kill " << k << " left a file that does not parse";
    const std::int32_t found = loaded.Village.SeasonsPlayed;
    ASSERT_TRUE(found == last || found == last + 1)
        << "kill " << k << ": the file holds save " << found << ", the writer had finished " << last;
    ASSERT_EQ(loaded, Generation(found)) << "kill " << k << " left a mix of saves";
    if (found == last + 1) ++caughtInTheAct;
    onDisk = found;
  }
  std::cout << kills << " kills survived; " << onDisk << " saves reached the disk; " << caughtInTheAct
            << " kills landed between a save's rename and its report\n";
  // Kills that all landed before the first save could finish would prove nothing. How many
  // saves finish depends on the machine's speed and load (far fewer under the sanitizers), so
  // only their existence is required here.
  EXPECT_GT(onDisk, 0);
}

}  // namespace
