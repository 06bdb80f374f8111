/*
 * Replaces the global allocation operators with counting ones. The forms of new go through
 * Allocate or AllocateAligned and the forms of delete through Free, and the two sides share a pair
 * of atomic counters that Made and Live read. The throwing forms pass their pointer through
 * OrThrow, while the nothrow forms hand a null back to the caller.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so the counters are ready when static constructors in other files allocate
// before main. Relaxed order is enough for them: no increment is lost, and no other memory depends
// on their order.
std::atomic<std::uint64_t> made{0};
std::atomic<std::uint64_t> freed{0};

void* Allocate(std::size_t size) {
  made.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would take for a failure, so an empty request asks
  // for one byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  made.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void Free(void* pointer) {
  // Deleting null is legal and matches no counted allocation; counting it would pull Live down.
  if (pointer == nullptr) return;
  freed.fetch_add(1, std::memory_order_relaxed);
  std::free(pointer);
}

void* OrThrow(void* pointer) {
  if (pointer == nullptr) throw std::bad_alloc();
  return pointer;
}

}  // namespace

namespace allocations {

std::uint64_t Made() { return made.load(std::memory_order_relaxed); }

// The two loads are not one snapshot, so allocations on other threads in between can shift the
// result a little.
std::int64_t Live() {
  return static_cast<std::int64_t>(made.load(std::memory_order_relaxed)) -
         static_cast<std::int64_t>(freed.load(std::memory_order_relaxed));
}

}  // namespace allocations

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}

// free accepts memory from both malloc and aligned_alloc, so every form can ignore its size and
// alignment.
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
