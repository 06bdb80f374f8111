/*
 * Keeps up to jobs forked children going, one per seed, and turns each child's wait status into an
 * Outcome handed to done in the parent. Run fills the free slots through Start, blocks until some
 * child ends, copies out that child's held output and then reports it. The running map, keyed by
 * process id, leads from an ended child back to its seed and its output file.
 */
#include "reliability/monkey/SeedProcesses.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace seedprocesses {
namespace {

struct Child {
  std::uint32_t Seed = 0;
  int OutputFile = -1;  // -1 when the child writes straight to standard output
};

// A file that holds a child's output; unlinked at once, so nothing is left behind.
int OutputFile() {
  char path[] = "/tmp/hollowmere-monkey-output-XXXXXX";
  const int file = ::mkstemp(path);
  if (file >= 0) ::unlink(path);
  return file;
}

// Rewinds first, because the child wrote through the same open file and left the shared offset at
// the end of its text.
void CopyToStandardOutput(int file) {
  std::fflush(stdout);
  ::lseek(file, 0, SEEK_SET);
  char buffer[8192];
  for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;) {
    // A write may take fewer bytes than asked, so the rest of the buffer is offered again.
    for (ssize_t written = 0; written < n;) {
      const ssize_t w = ::write(STDOUT_FILENO, buffer + written, static_cast<std::size_t>(n - written));
      if (w <= 0) return;
      written += w;
    }
  }
}

pid_t Start(std::uint32_t seed, int outputFile, const std::function<bool(std::uint32_t)>& body) {
  // Text still buffered at the fork would be copied into the child and printed a second time.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (outputFile >= 0) {
    ::dup2(outputFile, STDOUT_FILENO);
    ::dup2(outputFile, STDERR_FILENO);
  }
  const bool passed = body(seed);
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(passed ? 0 : 1);  // with the exit handlers, so that a leak checker reports the child
}

// Exit code 1 gives a plain failure with Death left empty; code 2 or a signal also fills Death.
Outcome Ended(std::uint32_t seed, int status) {
  Outcome outcome{seed, false, ""};
  if (WIFEXITED(status)) {
    outcome.Passed = WEXITSTATUS(status) == 0;
    // 0 and 1 are the body's answers; anything else ended the child early (a sanitizer's report, exit()).
    if (WEXITSTATUS(status) > 1) outcome.Death = "exited with code " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    outcome.Death = std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                    ::strsignal(WTERMSIG(status)) + ")";
  }
  return outcome;
}

}  // namespace

void Run(std::uint32_t first, int count, int jobs, const std::function<bool(std::uint32_t)>& body,
         const std::function<void(const Outcome&)>& done) {
  std::map<pid_t, Child> running;
  int next = 0;
  while (next < count || !running.empty()) {
    while (next < count && static_cast<int>(running.size()) < jobs) {
      const std::uint32_t seed = first + static_cast<std::uint32_t>(next++);
      const int file = jobs > 1 ? OutputFile() : -1;
      const pid_t pid = Start(seed, file, body);
      if (pid < 0) {
        if (file >= 0) ::close(file);
        done({seed, false, "could not be started (fork failed)"});
        continue;
      }
      running[pid] = {seed, file};
    }
    // Empty here when the forks just tried all failed, which leaves no child to wait for.
    if (running.empty()) continue;
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0 && errno != EINTR) {
      for (const auto& [lost, child] : running) done({child.Seed, false, "was lost (waitpid failed)"});
      return;
    }
    const auto child = running.find(pid);
    // An interrupted wait returns -1, which is no key of the map, so the loop waits again.
    if (child == running.end()) continue;
    if (child->second.OutputFile >= 0) {
      CopyToStandardOutput(child->second.OutputFile);
      ::close(child->second.OutputFile);
    }
    done(Ended(child->second.Seed, status));
    running.erase(child);
  }
}

}  // namespace seedprocesses
