#include "platform/SoftwareDriverThreads.h"

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace platform {

namespace {

// Measured under llvmpipe (docs/performance.md, "llvmpipe's threads"): four
// threads keep every animated screen at 60 frames a second up to this size,
// and cost less a frame than one a core on the hover, the ring and the rounds.
constexpr unsigned FewThreads = 4;
constexpr long long LargestMonitorForFewThreads = 1920LL * 1200;

// The processors this process may run on: the driver counts the same.
unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

}  // namespace

std::optional<unsigned> SoftwareDriverThreads(const char* playerValue, unsigned cores, long long largestMonitorPixels) {
  if (playerValue || cores <= FewThreads) return std::nullopt;
  if (largestMonitorPixels <= 0 || largestMonitorPixels > LargestMonitorForFewThreads) return std::nullopt;
  return FewThreads;
}

void ChooseSoftwareDriverThreads(long long largestMonitorPixels) {
  if (const auto threads = SoftwareDriverThreads(std::getenv("LP_NUM_THREADS"), UsableCores(), largestMonitorPixels))
    setenv("LP_NUM_THREADS", std::to_string(*threads).c_str(), 0);
}

}  // namespace platform
