#include "platform/MemoryPolicy.h"

// Defines __GLIBC__ (through <features.h>): without a C library header before
// the test below, the policy compiled to nothing and every picture decoded on a
// worker thread left an arena of its own behind (about 18 MB a round of visits).
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

// Pictures are large heap blocks that come and go with the screens: decoded
// PNGs and, under a software OpenGL driver, the textures themselves. glibc
// raises its mmap threshold once the first such block is freed and from then
// on keeps freed pictures inside the heap; a fixed threshold gives a left
// game's pictures back to the system (about 35 MB of resident memory here).
// Pictures are decoded on worker threads too (ui's Assets::Preload), and each
// thread would otherwise keep an arena of its own with the small levels of
// their mip chains: one arena serves every thread.
void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
