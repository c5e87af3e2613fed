#pragma once
// Splits the program's heap allocations by where they come from, for telling a renderer's own
// allocations from those its GL driver and window system make on their own. An allocation is
// the driver's when its call stack passes through one of the graphics and window-system shared
// libraries (libGL*, libEGL, Mesa's drivers and their LLVM, libX11, libxcb, libdrm, libepoxy
// and the like); every other one is the program's, the C and C++ runtimes and any other
// library included, so a library missing from the list can only make the program look worse.
// Needs HeapCount linked in; counts nothing under AddressSanitizer (kCountsAllocations).
#include <cstdint>

#include "HeapCount.h"

namespace testing_support {

class AllocationOrigins {
  public:
    /// Starts counting (from zero), in every thread. The graphics libraries must be loaded by
    /// now (a context made): those loaded later count as the program's.
    static void Start();
    /// Stops counting; the counts stay readable.
    static void Stop();
    /// Allocations since Start that the program made itself.
    static std::uint64_t Own();
    /// Allocations since Start made with a graphics library on the stack.
    static std::uint64_t Driver();
    /// The graphics libraries found at Start (0 means there was nothing to tell apart).
    static int DriverLibraries();
};

/// Counts allocations by origin while it lives.
class CountAllocationOrigins {
  public:
    CountAllocationOrigins() { AllocationOrigins::Start(); }
    ~CountAllocationOrigins() { AllocationOrigins::Stop(); }
    CountAllocationOrigins(const CountAllocationOrigins&) = delete;
    CountAllocationOrigins& operator=(const CountAllocationOrigins&) = delete;
};

}  // namespace testing_support
