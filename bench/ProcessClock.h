// Processor time and memory of this process as the kernel accounts them, for
// the real-window harnesses: every thread counts (the OpenGL driver's too).
// Also the processor time of another process, such as the X server, whose
// share of drawing a frame a window's figures include.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace clocks {

// User and system time of every thread of this process so far (/proc/self/stat), in seconds.
double ProcessCpuSeconds();
// The same for another process (0 when it has gone).
double ProcessCpuSeconds(pid_t pid);
// The X server of the display in $DISPLAY when it runs on this machine (Xvfb,
// Xorg), or 0 when none is found.
pid_t XServerPid();
// Processor time of the calling thread so far, in seconds.
double ThreadCpuSeconds();
// Seconds of a monotonic clock.
double WallSeconds();
// A memory figure of /proc/self/status ("VmRSS:", "VmHWM:", "RssAnon:", ...) in megabytes; -1 if absent.
double StatusMegabytes(std::string_view field = "VmRSS:");

}  // namespace clocks
