// The program's read-only data held in memory only while it is read. Bytes
// compiled into the program (its pictures) live in the executable's file; the
// pages a read maps stay resident until the process lets go of them, and can
// be read again from the file whenever they are touched.
#pragma once

#include <cstddef>
#include <span>

namespace platform {

// The size of a memory page.
std::size_t PageSize();

// Lets go of this process's resident pages that lie wholly inside the bytes,
// when the bytes belong to a read-only part of the program or of a library
// mapped from its file (not its relocated part). Such pages read back from the
// file when touched again, so the bytes stay readable and unchanged. Any other
// memory (the heap, writable data) is left alone, since its pages could not be
// read back. Returns whether pages were let go.
bool GiveBackReadOnlyPages(std::span<const unsigned char> bytes);

}  // namespace platform
