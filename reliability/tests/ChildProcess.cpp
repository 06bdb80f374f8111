#include "reliability/tests/ChildProcess.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>

namespace childprocess {

int Run(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    int code = 70;
    try {
      code = body();
    } catch (...) {}
    // _exit skips the parent's atexit handlers and buffered test output.
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

bool MountPrivateTmpfs(const std::filesystem::path& folder, const std::string& size) {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "size=" + size;
  return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

bool RemountReadOnly(const std::filesystem::path& folder) {
  return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

namespace {

long long baseline = 0;

// A "VmHWM:" or "VmRSS:" figure of /proc/self/status in bytes.
long long StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size())) * 1024;
  }
  return 0;
}

}  // namespace

void ResetPeakMemory() {
  // Writing 5 to clear_refs sets the peak (VmHWM) back to the current use.
  std::ofstream("/proc/self/clear_refs") << "5";
  baseline = StatusBytes("VmRSS:");
}

long long PeakMemoryGrowth() { return StatusBytes("VmHWM:") - baseline; }

}  // namespace childprocess
