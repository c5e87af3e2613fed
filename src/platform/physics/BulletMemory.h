// Bullet's heap, shared by the .cpp files of this folder and included by nothing else.
#pragma once
#include <cstddef>

namespace platform::physics_detail {

// Bullet allocates small blocks all the time a world is busy: the contact algorithm and
// manifold list of every pair that starts, the broadphase proxy and tree node of every
// collider that comes back on. Every Bullet allocation of the program goes through here:
// a small block goes back to a free list of its size when freed and is handed out again,
// and a size class that runs dry doubles its blocks in one slab, so that a busy world
// soon stops allocating as its crowd grows; a large one is the system's. Installed before main,
// ahead of any Bullet object (not under AddressSanitizer, which then sees every Bullet block); safe
// from any thread.
struct BulletMemory {
    // True once installed; referencing it links the allocator in.
    static bool Installed();
    // Sets aside, once for the program, the blocks a crowd of about a thousand bodies needs.
    static void Reserve();
    // Blocks taken from the system for Bullet so far, small and large (for tests).
    static std::size_t SystemBlocks();
    // Small blocks made since the reserve, when a size class ran dry (for tests).
    static std::size_t SmallBlocks();
};

}  // namespace platform::physics_detail
