// Counts the program's heap allocations through operator new, which this
// benchmark replaces, so the hot path can be shown to allocate nothing.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
