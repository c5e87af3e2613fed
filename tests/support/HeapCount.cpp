/*
 * Puts counting wrappers in front of glibc's allocator, which still does the work through its
 * __libc_ functions. The C++ operators here go through malloc, so one request is counted once. The
 * counter and the observer are atomics because threads may allocate at the same time.
 */
#include "HeapCount.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<testing_support::AllocationObserver> gObserver{nullptr};

void Counted() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // Acquire pairs with the release in SetAllocationObserver, so the observer sees what its
    // installer wrote beforehand.
    if (auto observer = gObserver.load(std::memory_order_acquire)) observer();
}
}  // namespace

#ifndef __SANITIZE_ADDRESS__
extern "C" {
// Calling malloc by name from the wrapper would recurse into itself.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) {
    Counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    Counted();
    return __libc_calloc(n, size);
}
// Each call counts as one, even when the block shrinks or stays in place.
void* realloc(void* p, std::size_t size) {
    Counted();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}
// Not counted here, since memalign counts it.
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

void* operator new(std::size_t size) {
    // malloc(0) may return null, which would look like a failure, so zero asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace testing_support {

std::uint64_t HeapAllocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

void SetAllocationObserver(AllocationObserver observer) {
    gObserver.store(observer, std::memory_order_release);
}

}  // namespace testing_support
