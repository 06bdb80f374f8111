// The monkey player:
//   monkey [--seeds N] [--first-seed S | --seed S] [--frames N] [--jobs N] [--trace]
// Runs the seeds S, S+1, ... each in a child process for the frames asked, at
// most N at a time (by default half the processors, at most four), and ends with "N passed, N failed"; a failing or
// crashing seed is printed with the command that replays it. Exit code 0 only when every seed passed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "reliability/monkey/MonkeyRun.h"
#include "reliability/monkey/SeedProcesses.h"

namespace {

struct Arguments {
  std::uint32_t FirstSeed = 1;
  int Seeds = 3;
  long long Frames = 5000;
  // Half the machine, at most four: the machine is shared with builds and other tests.
  int Jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
  bool Trace = false;
};

bool Number(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--trace") {
      args.Trace = true;
      continue;
    }
    const bool seed = flag == "--seed" || flag == "--first-seed";
    long long value = 0;
    if (i + 1 >= argc || !Number(argv[i + 1], seed ? 0 : 1, seed ? 0xFFFFFFFFLL : 1LL << 40, value)) return false;
    ++i;
    if (flag == "--seeds")
      args.Seeds = static_cast<int>(std::min(value, 1LL << 20));
    else if (flag == "--frames")
      args.Frames = value;
    else if (flag == "--jobs")
      args.Jobs = static_cast<int>(std::min(value, 64LL));
    else if (seed) {
      args.FirstSeed = static_cast<std::uint32_t>(value);
      if (flag == "--seed") args.Seeds = 1;
    } else
      return false;
  }
  return true;
}

// A folder of its own for one seed's save file, removed afterwards. It lies in
// memory where the system has such a folder: the monkey saves hundreds of
// times a minute, and each save waits for the disk.
class SaveFolder {
 public:
  SaveFolder() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(shm, error) &&
                                               ::access(shm.c_str(), W_OK) == 0
                                           ? shm
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "hollowmere-monkey-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  std::filesystem::path Path;
};

void PrintReached(const MonkeyResult& result) {
  std::printf("  reached:");
  for (const auto& [what, count] : result.Reached) std::printf(" %s %lld;", what.c_str(), count);
  std::printf("\n");
}

void PrintReplay(std::uint32_t seed, long long frames) {
  std::printf("  replay: monkey --seed %u --frames %lld --trace\n", seed, frames);
}

// One seed, in the child process; true when no invariant broke.
bool RunSeed(std::uint32_t seed, const Arguments& args) {
  std::printf("seed %u: %lld frames\n", seed, args.Frames);
  std::fflush(stdout);
  SaveFolder folder;
  if (folder.Path.empty()) {
    std::printf("  seed %u FAILED: no temporary folder for the save file\n", seed);
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  const MonkeyResult result = RunMonkey({seed, args.Frames, folder.Path, args.Trace, {}});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintReached(result);
  if (!result.Fault) {
    std::printf("  seed %u passed in %.1f s\n", seed, seconds);
    return true;
  }
  std::printf("  seed %u FAILED at %s\n  the last inputs:\n", seed, result.Fault->c_str());
  for (const std::string& input : result.Recent) std::printf("    %s\n", input.c_str());
  PrintReplay(seed, result.Frames);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: monkey [--seeds N] [--first-seed S | --seed S] [--frames N] [--jobs N] [--trace]\n");
    return 2;
  }
  int passed = 0, failed = 0;
  const auto start = std::chrono::steady_clock::now();
  seedprocesses::Run(
      args.FirstSeed, args.Seeds, args.Jobs, [&args](std::uint32_t seed) { return RunSeed(seed, args); },
      [&](const seedprocesses::Outcome& outcome) {
        if (!outcome.Death.empty()) {
          std::printf("  seed %u CRASHED: the run %s\n", outcome.Seed, outcome.Death.c_str());
          PrintReplay(outcome.Seed, args.Frames);
        }
        (outcome.Passed ? passed : failed)++;
        std::fflush(stdout);
      });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("monkey: %d seeds x %lld frames in %.0f s\n", args.Seeds, args.Frames, seconds);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
