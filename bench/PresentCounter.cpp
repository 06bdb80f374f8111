// Preloaded into the game (LD_PRELOAD) to count its presented frames from the
// outside: the window back end calls hollowmere_present_probe after every
// present, whole or of the changed rectangles only (platform/PartialPresent.h),
// and the running count is written over the file named by
// HOLLOWMERE_PRESENT_COUNT. The idle harness reads it before and after its
// measuring window.
//
// The probe's own cost is charged to the game it counts, so it stays small:
// the file is opened once and each count is written in place at its start, in
// a width that never shrinks (no truncation, which on some file systems costs
// more than the partial present it counts).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void hollowmere_present_probe(long long pixels);

void hollowmere_present_probe(long long) {
  static const int file = [] {
    const char* const path = std::getenv("HOLLOWMERE_PRESENT_COUNT");
    return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }();
  static long long presented = 0;
  ++presented;
  if (file < 0) return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%20lld\n", presented);
  // A failed write shows as an unreadable count in the harness.
  [[maybe_unused]] const ssize_t written = pwrite(file, text, static_cast<std::size_t>(length), 0);
}
