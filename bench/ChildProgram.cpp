/*
 * Starts, watches and ends child programs. Spawn returns the pid that WaitForWindow and Stop work
 * on, and WaitForWindow polls through Shell until a window shows. Spawn and WaitForWindow need the
 * same errors path, because the child's messages are read back from that file.
 */
#include "bench/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace programs {

using namespace std::chrono_literals;

std::string Shell(const std::string& command) {
  std::string out;
  // A pipe that cannot be opened gives an empty string, the same as a command that printed
  // nothing.
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

pid_t Spawn(std::vector<std::string> args, std::vector<std::string> extraEnv, const std::string& errors) {
  // The extra entries skip the filter below, so a caller can set LD_PRELOAD or a HOLLOWMERE_
  // variable that is dropped when merely inherited.
  std::vector<std::string> env = std::move(extraEnv);
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    if (!text.starts_with("LD_PRELOAD=") && !text.starts_with("HOLLOWMERE_")) env.emplace_back(text);
  }
  // These pointers lead into args and env, so neither may change before the spawn; both arrays
  // must end in a null pointer.
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  for (std::string& entry : env) envp.push_back(entry.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + args[0]);
  return child;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    // A successful waitpid also reaps the child, so no zombie is left behind.
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait can block without a time limit.
  waitpid(pid, nullptr, 0);
}

std::string WaitForWindow(const std::string& name, pid_t pid, const std::string& errors) {
  for (int i = 0; i < 300; ++i) {
    std::string id = Shell("xdotool search --onlyvisible --name '^" + name + "$' 2> /dev/null | head -n 1");
    if (!id.empty()) return id.substr(0, id.find('\n'));
    // A child that has ended will open no window, so the rest of the wait is skipped. This call
    // reaps it, and the pid no longer names it.
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    std::this_thread::sleep_for(200ms);
  }
  std::ifstream said(errors);
  const std::string text((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
  throw std::runtime_error("no window named " + name + " appeared" + (text.empty() ? "" : ": " + text));
}

}  // namespace programs
