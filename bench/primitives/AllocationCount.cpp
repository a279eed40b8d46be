/*
 * Global new bumps an atomic counter, then calls malloc; the deletes only free, so the count never
 * drops.
 */
#include "bench/primitives/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

std::size_t AllocationCount() { return allocations.load(); }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would throw bad_alloc here, so zero becomes one byte.
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
