#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ReadOnlyPages.h"

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t Size = 16 * 4096;

constexpr std::array<unsigned char, Size> Pattern() {
  std::array<unsigned char, Size> bytes{};
  for (std::size_t i = 0; i < Size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
  return bytes;
}

// Compiled into the program's read-only data, as the packaged pictures are.
alignas(65536) constexpr std::array<unsigned char, Size> Compiled = Pattern();
// Writable data and the heap: their pages cannot be read back from a file.
alignas(65536) std::array<unsigned char, Size> Writable = Pattern();

// Whether the page holding the address is mapped into this process (bit 63 of
// its /proc/self/pagemap entry, readable without privileges); none if unknown.
std::optional<bool> Resident(const unsigned char* address) {
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  if (pagemap < 0) return std::nullopt;
  std::uint64_t entry = 0;
  const off_t at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / platform::PageSize() * 8);
  const bool read = pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
  close(pagemap);
  if (!read) return std::nullopt;
  return (entry >> 63) != 0;
}

// Reads every byte, through a pointer the compiler cannot see through, and
// tells whether they are still the pattern.
bool HoldsPattern(const unsigned char* bytes) {
  const unsigned char* volatile through = bytes;
  const auto expected = Pattern();
  for (std::size_t i = 0; i < Size; ++i)
    if (through[i] != expected[i]) return false;
  return true;
}

}  // namespace

// The pages wholly inside the range are let go and read back unchanged; the
// partly covered pages at its ends, which neighbouring data may share, stay.
TEST(ReadOnlyPages, CompiledBytesAreLetGoAndReadBackUnchanged) {
  if (platform::PageSize() != 4096) GTEST_SKIP() << "the fixture is laid out in 4 KiB pages";
  ASSERT_TRUE(HoldsPattern(Compiled.data()));
  if (!Resident(Compiled.data())) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
  for (std::size_t page = 0; page < 16; ++page) ASSERT_TRUE(*Resident(Compiled.data() + page * 4096)) << page;

  EXPECT_TRUE(platform::GiveBackReadOnlyPages({Compiled.data() + 100, Size - 200}));
  EXPECT_TRUE(*Resident(Compiled.data())) << "the first page is only partly inside";
  EXPECT_TRUE(*Resident(Compiled.data() + Size - 1)) << "the last page is only partly inside";
  for (std::size_t page = 1; page < 15; ++page) EXPECT_FALSE(*Resident(Compiled.data() + page * 4096)) << page;
  EXPECT_TRUE(HoldsPattern(Compiled.data()));
}

// Letting go of writable pages would lose what was written into them (a
// private page reads back zero or as the file first was): they are refused.
TEST(ReadOnlyPages, WritableAndHeapBytesAreLeftAlone) {
  if (!Resident(Writable.data())) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
  std::vector<unsigned char> heap(Compiled.begin(), Compiled.end());
  Writable[5] = heap[5] = 0;  // written after start: lost if the pages were dropped
  const struct {
    const char* Name;
    unsigned char* Bytes;
  } cases[] = {{"writable data", Writable.data()}, {"heap", heap.data()}};
  for (const auto& c : cases) {
    EXPECT_FALSE(platform::GiveBackReadOnlyPages({c.Bytes, Size})) << c.Name;
    EXPECT_EQ(c.Bytes[5], 0) << c.Name;
    c.Bytes[5] = Pattern()[5];
    EXPECT_TRUE(HoldsPattern(c.Bytes)) << c.Name;
  }
}
#endif
