/*
 * Sorts each observed heap allocation by walking its call stack and looking for a return address
 * inside the code of a graphics library. Start lists those libraries' address ranges, zeroes the
 * counts and only then arms the observer, which runs on whichever thread allocates. The tables
 * have a fixed size, so looking an address up allocates nothing.
 */
#include "AllocationOrigins.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstring>

namespace testing_support {
namespace {

// Parts of the file names of the graphics and window-system libraries.
constexpr const char* kDriverNames[] = {
    "libGL",    "libEGL",   "libgbm",   "libgallium", "_dri.so",      "libLLVM",    "libX",
    "libxcb",   "libdrm",   "libepoxy", "libglapi",   "libxshmfence", "libwayland", "libvulkan",
    "libSDL2",  "libexpat", "libzstd",  "libelf",     "libsensors",   "libffi",     "libedit",
    "libtinfo", "libz.so",  "libbsd",   "libmd.so",   "libdbus"};

// Half open: begin belongs to the range, end does not.
struct Range {
    std::uintptr_t begin, end;
};
constexpr int kMaxRanges = 512;
Range gRanges[kMaxRanges];
int gRangeCount = 0;
int gLibraries = 0;

// Stored with release once the ranges are ready and loaded with acquire in Observe, so a thread
// that sees true also sees the ranges.
std::atomic<bool> gArmed{false};
std::atomic<std::uint64_t> gOwn{0}, gDriver{0};
// Per thread, so an allocation made by backtrace is skipped without hiding those of other threads.
thread_local bool tInside = false;

bool IsDriverName(const char* name) {
    for (const char* part : kDriverNames)
        if (std::strstr(name, part)) return true;
    return false;
}

int AddLibrary(dl_phdr_info* info, std::size_t, void*) {
    if (!info->dlpi_name || !IsDriverName(info->dlpi_name)) return 0;
    ++gLibraries;
    for (int i = 0; i < info->dlpi_phnum && gRangeCount < kMaxRanges; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        // Return addresses point into code, so only loaded executable segments matter.
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        gRanges[gRangeCount++] = {begin, begin + ph.p_memsz};
    }
    return 0;
}

bool InDriver(void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < gRangeCount; ++i)
        if (a >= gRanges[i].begin && a < gRanges[i].end) return true;
    return false;
}

void Observe() {
    if (!gArmed.load(std::memory_order_acquire) || tInside) return;
    tInside = true;  // backtrace may allocate on its own
    void* frames[128];
    const int depth = backtrace(frames, 128);
    bool driver = false;
    for (int i = 0; i < depth && !driver; ++i) driver = InDriver(frames[i]);
    (driver ? gDriver : gOwn).fetch_add(1, std::memory_order_relaxed);
    tInside = false;
}

}  // namespace

void AllocationOrigins::Start() {
    Stop();
    gRangeCount = gLibraries = 0;
    dl_iterate_phdr(AddLibrary, nullptr);
    // The first backtrace loads the unwinder, which allocates: do it before counting.
    void* frames[4];
    backtrace(frames, 4);
    gOwn = 0;
    gDriver = 0;
    SetAllocationObserver(Observe);
    gArmed.store(true, std::memory_order_release);
}

void AllocationOrigins::Stop() {
    // The observer stays installed, but returns at once while this is false.
    gArmed.store(false, std::memory_order_release);
}

std::uint64_t AllocationOrigins::Own() {
    return gOwn.load(std::memory_order_relaxed);
}
std::uint64_t AllocationOrigins::Driver() {
    return gDriver.load(std::memory_order_relaxed);
}
int AllocationOrigins::DriverLibraries() {
    return gLibraries;
}

}  // namespace testing_support
