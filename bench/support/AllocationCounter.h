// Counts the heap blocks the whole process asks for (every library and thread, Mesa
// and its rasteriser threads included) by standing in front of the C library's
// allocator (operator new included, which asks malloc). Linked into a benchmark binary only.
#pragma once

#include <cstddef>

// False in sanitizer builds, where the sanitizer owns the allocator; the count stays 0.
bool AllocationsCounted();
std::size_t AllocationCount();
