/*
 * Reads processor time and memory from two sources: the kernel's clocks through clock_gettime, and
 * the text files under /proc. Both ProcessCpuSeconds calls parse a stat file, whose times come in
 * clock ticks, so they move in coarser steps than ThreadCpuSeconds. XServerPid searches the
 * running processes and yields a pid that the second of them can take.
 */
#include "bench/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace clocks {

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double StatCpuSeconds(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line) || line.rfind(')') == std::string::npos) return 0;
  // The command name may hold spaces and parentheses: fields are counted after its last ')'.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skip;
  // The text now starts at field 3, the state; eleven reads pass fields 3 to 13, which leaves user
  // time (14) and system time (15) next. At 100 ticks a second, 250 and 50 give 3 seconds.
  for (int field = 3; field < 14; ++field) fields >> skip;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The arguments a process was started with.
std::vector<std::string> CommandLine(const std::filesystem::path& process) {
  std::ifstream in(process / "cmdline");
  std::vector<std::string> args;
  for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
  return args;
}

}  // namespace

double ProcessCpuSeconds() { return StatCpuSeconds("/proc/self/stat"); }

double ProcessCpuSeconds(pid_t pid) { return StatCpuSeconds("/proc/" + std::to_string(pid) + "/stat"); }

pid_t XServerPid() {
  const char* display = std::getenv("DISPLAY");
  if (!display) return 0;
  // ":99.0" and "localhost:99" are the server started as ":99".
  std::string number = display;
  number = number.substr(number.find(':') == std::string::npos ? 0 : number.find(':'));
  number = number.substr(0, number.find('.'));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::vector<std::string> args = CommandLine(entry.path());
    // A kernel thread has an empty command line, and a process that ended since the listing has
    // none to read; args[0] below needs one.
    if (args.empty()) continue;
    const std::string program = std::filesystem::path(args[0]).filename().string();
    if (program != "Xvfb" && program != "Xorg" && program != "X") continue;
    for (const std::string& arg : args)
      if (arg == number) return static_cast<pid_t>(std::stol(name));
  }
  return 0;
}

double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
    // Dropping the rest of the line, value and unit, makes the next word read a key again.
    status.ignore(4096, '\n');
  }
  return -1;
}

}  // namespace clocks
