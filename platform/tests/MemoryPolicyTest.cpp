#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>

#include <cstdio>
#include <string_view>

namespace {

// The heap arenas glibc keeps, counted in malloc_info's report.
int ArenaCount() {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* report = open_memstream(&text, &size);
  malloc_info(0, report);
  std::fclose(report);
  int count = 0;
  for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos; ++count)
    rest.remove_prefix(rest.find("<heap nr=") + 1);
  std::free(text);
  return count;
}

}  // namespace

// A freed picture must go back to the system whatever was freed before it,
// and pictures decoded on worker threads must not leave arenas of their own:
// the process grew by a round's pictures on every visit of the games when the
// policy silently did nothing.
TEST(MemoryPolicy, LargeBlocksAreMappedAndThreadsShareOneArena) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer replaces glibc's allocator, which the policy tunes";
#endif
  platform::ReturnLargeBlocksToTheSystem();
  // Freeing a mapped 4 MB block raises glibc's own threshold above 1 MB unless it is fixed.
  // (volatile: the compiler may drop a block that is only freed.)
  void* volatile large = std::malloc(4 << 20);
  std::free(large);
  const std::size_t mappedBefore = mallinfo2().hblks;
  void* volatile picture = std::malloc(1 << 20);
  EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "a 1 MB block came from the heap";
  std::free(picture);

  const int arenas = ArenaCount();
  std::thread worker([] {
    void* volatile level = std::malloc(1000);
    std::free(level);
  });
  worker.join();
  EXPECT_EQ(ArenaCount(), arenas) << "a worker thread made an arena of its own";
}
#endif
