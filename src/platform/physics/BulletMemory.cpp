#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace platform::physics_detail {

namespace {

// Each block starts with a header of kHeader bytes right before what Bullet gets: its size
// class (kLarge for a block of the system's own) and the start of what the system gave.
constexpr std::size_t kHeader = 16;  // keeps Bullet's 16-byte alignment
constexpr std::size_t kSmallest = 32;
constexpr int kClasses = 8;  // blocks of 32 .. 4096 bytes, header included
constexpr std::uint32_t kLarge = kClasses;

struct Header {
    std::uint32_t sizeClass;
    void* start;
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
    FreeBlock* next;
};

std::mutex gMutex;
FreeBlock* gFree[kClasses] = {};
std::size_t gMade[kClasses] = {};  // blocks of each class in existence, free or handed out
std::atomic<std::size_t> gSystemBlocks{0};
std::atomic<std::size_t> gSmallBlocks{0};  // blocks of a size class made past the reserve

// A class whose free list has run dry gets as many blocks again as it has, in one slab, at
// least kFewestGrown: a crowd that keeps growing takes a slab from the system now and then,
// ever more seldom, not a block at every new pair.
constexpr std::size_t kFewestGrown = 64;

std::size_t ClassBytes(int c) {
    return kSmallest << c;
}

// Carves count blocks of class c out of one slab onto its free list (the lock held).
bool AddSlab(int c, std::size_t count) {
    const std::size_t bytes = ClassBytes(c);
    auto* slab = static_cast<unsigned char*>(std::aligned_alloc(kHeader, bytes * count));
    if (!slab) return false;
    ++gSystemBlocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* b = reinterpret_cast<FreeBlock*>(slab + i * bytes);
        b->next = gFree[c];
        gFree[c] = b;
    }
    gMade[c] += count;
    return true;
}

Header& HeaderOf(void* p) {
    return *reinterpret_cast<Header*>(static_cast<unsigned char*>(p) - kHeader);
}

void* Hand(unsigned char* start, std::size_t headerOffset, std::uint32_t sizeClass) {
    void* p = start + headerOffset;
    HeaderOf(p) = Header{sizeClass, start};
    return p;
}

[[maybe_unused]] void* Allocate(std::size_t size, int alignment) {
    const std::size_t align = std::max<std::size_t>(kHeader, std::size_t(std::max(alignment, 1)));
    if (align == kHeader) {
        for (int c = 0; c < kClasses; ++c) {
            if (size + kHeader > ClassBytes(c)) continue;
            std::lock_guard lock(gMutex);
            if (!gFree[c]) {
                const std::size_t count = std::max(kFewestGrown, gMade[c]);
                if (!AddSlab(c, count)) return nullptr;
                gSmallBlocks += count;
            }
            FreeBlock* b = gFree[c];
            gFree[c] = b->next;
            return Hand(reinterpret_cast<unsigned char*>(b), kHeader, std::uint32_t(c));
        }
    }
    // Large, or aligned wider than the header: the header sits in the padding before it.
    const std::size_t total = (size + 2 * align - 1) / align * align;
    auto* start = static_cast<unsigned char*>(std::aligned_alloc(align, total));
    if (!start) return nullptr;
    ++gSystemBlocks;
    return Hand(start, align, kLarge);
}

[[maybe_unused]] void Free(void* p) {
    if (!p) return;
    const Header h = HeaderOf(p);
    if (h.sizeClass == kLarge) {
        std::free(h.start);
        return;
    }
    auto* b = static_cast<FreeBlock*>(h.start);
    std::lock_guard lock(gMutex);
    b->next = gFree[h.sizeClass];
    gFree[h.sizeClass] = b;
}

// Blocks of each size class set aside at the first world, from the smallest up: what the
// pairs of a crowd of about a thousand moving bodies hold (about 3 MB in all), so that such a
// crowd gathering in the middle of a fight takes nothing from the system.
constexpr std::size_t kReserved[kClasses] = {4096, 2048, 2048, 1024, 1024, 1024, 128, 64};
bool gReserved = false;

// Before main, so that no Bullet block is ever freed by another allocator than its own. Under
// AddressSanitizer Bullet keeps the system's heap, so that a block it reuses cannot hide a use
// after free.
const bool gInstalled = [] {
#ifndef __SANITIZE_ADDRESS__
    btAlignedAllocSetCustomAligned(&Allocate, &Free);
#endif
    return true;
}();

}  // namespace

void BulletMemory::Reserve() {
#ifndef __SANITIZE_ADDRESS__
    std::lock_guard lock(gMutex);
    if (gReserved) return;
    gReserved = true;
    // One slab a class, carved into blocks that live as long as the program.
    for (int c = 0; c < kClasses; ++c) AddSlab(c, kReserved[c]);
#endif
}

bool BulletMemory::Installed() {
    return gInstalled;
}

std::size_t BulletMemory::SystemBlocks() {
    return gSystemBlocks.load();
}

std::size_t BulletMemory::SmallBlocks() {
    return gSmallBlocks.load();
}

}  // namespace platform::physics_detail
