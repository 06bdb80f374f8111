// Processor time and memory of this process as the kernel accounts them, for
// the real-window harnesses: every thread counts (the OpenGL driver's too).
#pragma once

#include <string_view>

namespace clocks {

// User and system time of every thread of this process so far (/proc/self/stat), in seconds.
double ProcessCpuSeconds();
// Processor time of the calling thread so far, in seconds.
double ThreadCpuSeconds();
// Seconds of a monotonic clock.
double WallSeconds();
// A memory figure of /proc/self/status ("VmRSS:", "VmHWM:", "RssAnon:", ...) in megabytes; -1 if absent.
double StatusMegabytes(std::string_view field = "VmRSS:");

}  // namespace clocks
