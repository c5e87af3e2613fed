#pragma once
// Counts every heap allocation of the program it is linked into, C++ and C alike (Bullet and
// Detour allocate through malloc), so that a test or a benchmark can tell how many a piece of
// work makes. Linking it in replaces malloc and operator new for the whole program. Under
// AddressSanitizer, which owns the allocator, nothing is counted.
#include <cstdint>

namespace testing_support {

/// Heap allocations made by this program so far; always 0 when !kCountsAllocations.
std::uint64_t HeapAllocations();
/// Called on every counted allocation, in the allocating thread, before the memory is taken;
/// null for none. It must not allocate itself unless it guards against being re-entered.
using AllocationObserver = void (*)();
void SetAllocationObserver(AllocationObserver observer);
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

}  // namespace testing_support
