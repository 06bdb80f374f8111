#include "platform/ReadOnlyPages.h"

#include <cstdint>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

std::size_t PageSize() {
#if defined(__linux__)
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
#else
  return 4096;
#endif
}

#if defined(__linux__)

namespace {

struct Range {
  std::uintptr_t First = 0, End = 0;
};

// Whether the range lies inside one segment of a loaded file that is mapped
// read-only and that the dynamic loader never writes (relocations go into
// writable segments or the relocated read-only part, which is excluded).
bool InReadOnlySegment(Range range) {
  struct Search {
    Range Wanted;
    bool Found = false;
  } search{range};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        bool inside = false, relocated = false;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          const std::uintptr_t first = info->dlpi_addr + segment.p_vaddr, end = first + segment.p_filesz;
          const bool overlaps = s.Wanted.First < end && first < s.Wanted.End;
          if (segment.p_type == PT_GNU_RELRO && overlaps) relocated = true;
          if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) == 0 && first <= s.Wanted.First &&
              s.Wanted.End <= end)
            inside = true;
        }
        s.Found = inside && !relocated;
        return s.Found ? 1 : 0;
      },
      &search);
  return search.Found;
}

}  // namespace

bool GiveBackReadOnlyPages(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return false;
  const std::uintptr_t page = PageSize();
  const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
  const Range pages{(first + page - 1) / page * page, (first + bytes.size()) / page * page};
  if (pages.First >= pages.End || !InReadOnlySegment(pages)) return false;
  // Dropping read-only pages of a file mapping discards nothing: they read back from the file.
  return madvise(reinterpret_cast<void*>(pages.First), pages.End - pages.First, MADV_DONTNEED) == 0;
}

#else

bool GiveBackReadOnlyPages(std::span<const unsigned char>) { return false; }

#endif

}  // namespace platform
