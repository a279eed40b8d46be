/*
 * Defines the C allocation functions for the whole process, adding one to a shared counter for
 * each request before glibc serves it. Frees subtract nothing, so the count only grows and the
 * cost of a piece of work is the difference between two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cerrno>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEIROSA_SANITIZER_OWNS_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VEIROSA_SANITIZER_OWNS_MALLOC 1
#endif
#endif

namespace {
// Initialised at compile time, so it is ready for allocations made before main.
std::atomic<std::size_t> allocations{0};
}

#ifdef VEIROSA_SANITIZER_OWNS_MALLOC

bool AllocationsCounted() { return false; }

#else

bool AllocationsCounted() { return true; }

// glibc's own entry points behind malloc and friends; the definitions below take the
// public names for the whole process and hand every request on to them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
  // A resize counts as one request, even when the block stays where it is.
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

// memalign does the counting, so adding one here would count the request twice.
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  // A power of two shares no bit with the number below it: 16 & 15 is 0, but 24 & 23 is 16 and is
  // refused, uncounted.
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *result = block;
  return 0;
}

void free(void* block) noexcept { __libc_free(block); }
}

#endif

std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
