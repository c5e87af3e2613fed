#include "Fight.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "content/crowd/Crowd.h"
#include "content/records/NpcKinds.h"
#include "content/scenes/GameScenes.h"
#include "frontline/Bootstraper.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "spawn/PoolingManager.h"

namespace {
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

// Every allocation of the program is counted, C++ and C alike (Bullet, Detour and the
// libraries allocate through malloc), so that a benchmark can tell how many one frame makes.
// Not under AddressSanitizer, which owns the allocator: there nothing is counted.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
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

namespace bench {

using namespace platform;

std::uint64_t Allocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

namespace {

// Two in five enemies, one a nextbot, two allies; each side's count shared over its kinds.
std::vector<content::crowd::CrowdGroup> Mix(int n) {
    std::vector<content::crowd::CrowdGroup> groups;
    const struct {
        TitleNpc side;
        int share;
    } sides[] = {{TitleNpc::enemy, (2 * n + 4) / 5},
                 {TitleNpc::nextbox, (n + 2) / 5},
                 {TitleNpc::alliance, 0}};
    int left = n;
    for (const auto& [side, share] : sides) {
        const int count = side == TitleNpc::alliance ? left : std::min(share, left);
        left -= count;
        std::vector<std::string> kinds;
        for (const content::records::NpcKind& k : content::records::NpcKinds())
            if (k.side == side) kinds.emplace_back(k.name);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const int each = count / int(kinds.size()) + (int(i) < count % int(kinds.size()));
            if (each > 0) groups.push_back({kinds[i], each});
        }
    }
    return groups;
}

}  // namespace

Fight MakeFight(int n) {
    const auto dir = std::filesystem::temp_directory_path() / "spawnfield-bench-npc";
    EngineOptions o;
    o.dataDir = (dir / "data").string();
    o.configDir = (dir / "config").string();
    o.stateDir = (dir / "state").string();
    Fight fight;
    fight.engine = std::make_unique<Engine>(o);
    Solvane::Frontline::Bootstraper::InstallOn(*fight.engine);
    content::RegisterGameScenes(*fight.engine);
    fight.engine->LoadSceneNow("Game_1");
    for (int i = 0; i < 5; ++i) fight.engine->Step(kFrame);
    PoolingManager& pools = *PoolingManager::ins;
    if (n > 0) content::crowd::PlaceCrowd(pools, Mix(n), 1);
    for (int i = 0; i < 5; ++i) fight.engine->Step(kFrame);  // the placed NPCs start
    for (auto* list : {&pools.npcpool, &pools.nextboxpool, &pools.allypool})
        for (const auto& e : *list)
            if (e && e->ActiveInHierarchy())
                if (auto* c = e->GetComponent<NPC_Charater_Control>()) {
                    c->isImmortality = true;
                    fight.npcs.push_back(c);
                }
    pools.InitNPCAttack(false);
    for (int i = 0; i < 30; ++i) fight.engine->Step(kFrame);  // the chase begins
    return fight;
}

}  // namespace bench
