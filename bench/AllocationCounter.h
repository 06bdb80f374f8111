// Counts the program's heap allocations. AllocationCounter.cpp replaces the
// global operator new and delete, so linking it into a program counts every
// allocation of the standard library and of our own code made through them.
#pragma once

#include <cstdint>

namespace allocations {

// Every allocation made since the program started.
std::uint64_t Made();
// Allocations made and not yet freed.
std::int64_t Live();

}  // namespace allocations
