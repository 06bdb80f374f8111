// Start-up of the real `hollowmere` executable: the time from starting the
// process to its first frame shown (presented, in a visible window), the
// median of ten runs on a fresh save and ten on a real one (the full village
// and a half-played board of each of the three games), beside a bare GLFW
// window of the same size started the same way in the same run, the three
// interleaved. Their difference is Hollowmere's own start-up work. It also
// reports how long the window was visible before its first frame: a window
// shown empty is a black rectangle on the desktop.
//
//   hollowmere_startup [--check-budgets] [--runs=N]     (needs a display: run.sh uses Xvfb)
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/BudgetLine.h"
#include "bench/ScratchFolder.h"
#include "bench/TypicalPlay.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

extern char** environ;

namespace {

constexpr double StartupBudgetMs = 300;
constexpr double ShownEarlyBudgetMs = 1000.0 / 60;

struct FirstFrame {
  double Milliseconds = 0;  // from starting the process to its first frame shown
  int Width = 0, Height = 0;
  double ShownEarlyMs = 0;  // how long the window was visible before that frame
};

// What the program starts on.
enum class Save { Fresh, Real };

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Waits for the child; a child still running after 60 s is killed and counts as a failure.
int WaitFor(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the program with the first-frame probe preloaded and waits for its first frame.
FirstFrame Start(std::vector<std::string> args, Save save = Save::Fresh) {
  screens::ScratchFolder folder;
  if (save == Save::Real) {
    std::mt19937 random(11);
    if (!SaveStore(folder.Path() / "save.json").Save(typical::FullSave(random)))
      throw std::runtime_error("cannot write the real save");
  }
  const std::string report = (folder.Path() / "first-frame").string();
  for (std::string& arg : args)
    if (arg == "{save}") arg = (folder.Path() / "save.json").string();

  std::vector<std::string> env{"LD_PRELOAD=" HOLLOWMERE_PROBE_PATH, "HOLLOWMERE_FIRST_FRAME=" + report};
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    if (!text.starts_with("LD_PRELOAD=") && !text.starts_with("HOLLOWMERE_FIRST_FRAME=")) env.emplace_back(text);
  }
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  for (std::string& entry : env) envp.push_back(entry.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  const long long start = NowNanoseconds();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + args[0]);
  if (WaitFor(child) != 0) throw std::runtime_error(args[0] + " showed no frame (is there a display?)");
  long long frameAt = 0, visibleAt = 0;
  FirstFrame frame;
  std::ifstream in(report);
  if (!(in >> frameAt >> frame.Width >> frame.Height >> visibleAt))
    throw std::runtime_error(args[0] + " left no first-frame report");
  frame.Milliseconds = static_cast<double>(frameAt - start) / 1e6;
  frame.ShownEarlyMs = static_cast<double>(frameAt - visibleAt) / 1e6;
  return frame;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  int runs = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check-budgets")
      check = true;
    else if (arg.starts_with("--runs="))
      runs = std::max(1, std::atoi(argv[i] + 7));
  }
  try {
    // One untimed start of each first: it learns the window's size and fills the file cache.
    const std::vector<std::string> game{HOLLOWMERE_GAME_PATH, "{save}"};
    const FirstFrame size = Start(game);
    const std::vector<std::string> bare{HOLLOWMERE_BARE_PATH, std::to_string(size.Width), std::to_string(size.Height)};
    Start(bare);
    Start(game, Save::Real);
    std::vector<double> fresh, real, window, shownEarly;
    std::printf(
        "Start-up to the first frame shown (%d x %d), ms\n"
        "  run   fresh save   real save   bare window   window visible before its frame\n",
        size.Width, size.Height);
    for (int run = 0; run < runs; ++run) {
      const FirstFrame onFresh = Start(game);
      const FirstFrame onReal = Start(game, Save::Real);
      fresh.push_back(onFresh.Milliseconds);
      real.push_back(onReal.Milliseconds);
      window.push_back(Start(bare).Milliseconds);
      shownEarly.push_back(std::max(onFresh.ShownEarlyMs, onReal.ShownEarlyMs));
      std::printf("  %3d   %10.1f   %9.1f   %11.1f   %8.1f\n", run + 1, fresh.back(), real.back(), window.back(),
                  shownEarly.back());
    }
    const double ownFresh = Median(fresh) - Median(window), ownReal = Median(real) - Median(window);
    std::printf("  median %8.1f   %9.1f   %11.1f   %8.1f\n", Median(fresh), Median(real), Median(window),
                Median(shownEarly));
    std::printf("Hollowmere's own work: %.1f ms on a fresh save, %.1f ms on a real one\n", ownFresh, ownReal);
    if (!check) return 0;
    std::printf("\nBudgets\n");
    bool holds = budgets::Line("Startup/OwnWork", "median_ms", ownFresh, StartupBudgetMs);
    holds &= budgets::Line("Startup/OwnWork/RealSave", "median_ms", ownReal, StartupBudgetMs);
    // The window shows its first frame when it appears: mapped at most one frame
    // (at 60 a second) before that frame is presented, never empty for longer.
    holds &= budgets::Line("Startup/ShownBeforeFirstFrame", "max_ms",
                           *std::max_element(shownEarly.begin(), shownEarly.end()), ShownEarlyBudgetMs);
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
