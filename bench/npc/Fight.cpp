/*
 * Sets up the fight that the NPC benchmarks measure and provides the helpers for timing it.
 * MakeFight starts an engine, loads the map, places a crowd in the shares given by Mix and steps
 * until the chase is on. SettleServices then steps that same engine past the start-up fetch.
 * Differences of ThreadSeconds readings are the frame times that Spread sums up.
 */
#include "Fight.h"

#include <time.h>

#include <algorithm>
#include <filesystem>

#include "content/crowd/Crowd.h"
#include "content/records/NpcKinds.h"
#include "content/scenes/GameScenes.h"
#include "frontline/Bootstraper.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/sdk/RemoteConfig.h"
#include "spawn/PoolingManager.h"

namespace bench {

using namespace platform;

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
    // Allies take what is left, so the counts add up to n whatever the rounding: n = 7 gives 3
    // enemies, 1 nextbot and 3 allies.
    int left = n;
    for (const auto& [side, share] : sides) {
        const int count = side == TitleNpc::alliance ? left : std::min(share, left);
        left -= count;
        std::vector<std::string> kinds;
        for (const content::records::NpcKind& k : content::records::NpcKinds())
            if (k.side == side) kinds.emplace_back(k.name);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // The first kinds take the remainder: 7 over 3 kinds is 3, 2, 2. Kinds left with none
            // get no group.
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
    // Read without a null check, so it has to come after the scene load, which must have set
    // `ins`.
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

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

FrameSpread Spread(std::vector<double> frames) {
    if (frames.empty()) return {};
    std::sort(frames.begin(), frames.end());
    // For an even count this is the upper of the two middle values: 1, 2, 3, 10 gives median 3 and
    // worst 10.
    return {frames[frames.size() / 2], frames.back()};
}

void SettleServices(Fight& fight) {
    const auto& config = fight.engine->System<sdk::RemoteConfig>();
    for (int i = 0; i < 600; ++i) {
        // The call count is tested too, because before the first fetch a status other than Pending
        // would end the wait at once.
        if (config.FetchCalls() > 0 &&
            config.Info().lastFetchStatus != sdk::LastFetchStatus::Pending)
            break;
        fight.engine->Step(kFrame);
    }
    // Its activation and the lines that tell of it come a frame or two later.
    for (int i = 0; i < 30; ++i) fight.engine->Step(kFrame);
}

}  // namespace bench
