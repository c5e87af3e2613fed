// What fighting NPCs cost on a real map ("Game_1", a sandbox): N soldiers, nextbots and allies
// from the game's kinds are placed over the map by the stress-run crowd (Fight.h), told to
// fight, and left to close in for a second of game time before anything is timed.
//   Think/N                one 0.1 s think tick of every NPC (targeting, state step) plus the
//                          six melee checks of the frames in between; a 60 fps frame costs
//                          a sixth of it. Target: at most 0.83 ms a frame at N = 500.
//   Targeting_Reachability/N  every NPC chooses its opponent again through the game's own
//                          EmemyTarget: the nearest one the mesh connects it to (IsReachable).
//   Targeting_ReachabilityMoved/N  the same with every NPC moved before each choice, so that
//                          the navigation layer knows none of the points yet.
//   Targeting_Paths/N      the literal reading over the same candidate lists: one full path
//                          search for every live candidate, then the nearest with a complete
//                          path. Target: reachability at least 50 times cheaper at N = 500.
//   Targeting_PathsNearestFirst/N  path searches in the game's order (only for candidates
//                          nearer than the best so far), for comparison.
//   Frame200               one whole 1/60 s frame of the map with 200 fighting NPCs (agents,
//                          physics, animation, think). Target: at most 8 ms.
// Times are CPU time; run pinned for the one-core figure:
//   taskset -c 0 build/release/bench/npc/bench_npc --benchmark_format=json
#include <benchmark/benchmark.h>

#include <vector>

#include "Fight.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
#include "spawn/PoolingManager.h"

using namespace platform;

namespace {

using bench::Fight;
using bench::kFrame;
using bench::MakeFight;
constexpr float kNoOpponentBeyond = 1000.f;

void Think(benchmark::State& state) {
    Fight fight = MakeFight(int(state.range(0)));
    for (auto _ : state) {
        for (NPC_Charater_Control* c : fight.npcs) {
            c->nextUpdate = 1.f;  // due: this call thinks
            c->Update();
        }
        for (int frame = 0; frame < 6; ++frame)
            for (NPC_Charater_Control* c : fight.npcs)
                if (c->npc_Attack) c->npc_Attack->Update();
    }
    state.counters["npcs"] = double(fight.npcs.size());
    int fighting = 0, moving = 0, striking = 0;  // the mix of states timed
    for (NPC_Charater_Control* c : fight.npcs) {
        fighting += c->isAttack;
        moving += c->stateNPC == StateNPC::move;
        striking += c->stateNPC == StateNPC::attack;
    }
    state.counters["fighting"] = fighting;
    state.counters["moving"] = moving;
    state.counters["striking"] = striking;
}
BENCHMARK(Think)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The opponent choice of EmemyTarget, with the reachability test given as query.
// pathFirst: the order of the rule as written (every live candidate must have a complete path to
// qualify, then the nearest qualifying one wins), which asks the query of every candidate; the
// game asks only of candidates nearer than the best so far, which chooses the same opponent.
// picks, when given, gets each NPC's choice (nullptr for none).
template <typename Query>
int ChooseAll(const Fight& fight, const PoolingManager& pools, Query query, int& queries,
              bool pathFirst = false, std::vector<const Transform*>* picks = nullptr) {
    int chosen = 0;
    queries = 0;
    const PoolingManager::EntityList none;
    for (NPC_Charater_Control* c : fight.npcs) {
        const bool ally = c->titleNpc == TitleNpc::alliance;
        const PoolingManager::EntityList* lists[] = {ally ? &pools.npcpool : &pools.allypool,
                                                     ally ? &pools.nextboxpool : &none};
        const Vector3 from = c->GetTransform().Position();
        float best = kNoOpponentBeyond;
        NPC_Charater_Control* bestControl = nullptr;
        for (const PoolingManager::EntityList* list : lists)
            for (const Ref<Entity>& candidate : *list) {
                if (!candidate || !candidate->ActiveInHierarchy()) continue;
                auto* control = candidate->GetComponent<NPC_Charater_Control>();
                if (!control || control->stateNPC == StateNPC::die) continue;
                const Vector3 at = candidate->GetTransform().Position();
                const float distance = math::Distance(from, at);
                const bool qualifies = pathFirst ? (++queries, query(from, at)) && distance < best
                                                 : distance < best && (++queries, query(from, at));
                if (qualifies) {
                    best = distance;
                    bestControl = control;
                }
            }
        chosen += bestControl != nullptr;
        if (picks) picks->push_back(bestControl ? &bestControl->GetTransform() : nullptr);
    }
    return chosen;
}

// The game's own choice: EmemyTarget of every NPC, as its think runs it. The navigation
// layer remembers the region of every point it has looked up; with moved, every NPC is moved
// to a place it has not been before each timed choice (0.1 mm further along a 10 cm track), so
// that none of the points is known, as in a frame after the agents moved, instead of all of
// them from the second choice on.
void ReachabilityTargeting(benchmark::State& state, bool moved) {
    Fight fight = MakeFight(int(state.range(0)));
    std::vector<const Transform*> picks(fight.npcs.size());
    std::vector<Vector3> home;
    for (NPC_Charater_Control* c : fight.npcs) home.push_back(c->GetTransform().Position());
    int step = 0;
    for (auto _ : state) {
        if (moved) {
            state.PauseTiming();
            step = step % 1000 + 1;
            for (std::size_t i = 0; i < fight.npcs.size(); ++i)
                fight.npcs[i]->GetTransform().SetPosition(home[i] +
                                                          Vector3(float(step) * 1e-4f, 0, 0));
            state.ResumeTiming();
        }
        for (std::size_t i = 0; i < fight.npcs.size(); ++i)
            picks[i] = fight.npcs[i]->EmemyTarget().Get();
    }
    // The same choice, untimed, through the bench's copy of the rule: it must agree, and it
    // counts the reachability tests that the nearest-first order asks.
    int queries = 0;
    std::vector<const Transform*> rule;
    const int chosen = ChooseAll(
        fight, *PoolingManager::ins,
        [](const Vector3& a, const Vector3& b) {
            return NavMesh::IsReachable(a, b, NavMesh::AllAreas);
        },
        queries, false, &rule);
    if (rule != picks) state.SkipWithError("the game and the rule choose differently");
    state.counters["npcs"] = double(fight.npcs.size());
    state.counters["chosen"] = chosen;
    state.counters["queries"] = queries;  // reachability tests asked in one choice of all
}
void Targeting_Reachability(benchmark::State& state) {
    ReachabilityTargeting(state, false);
}
void Targeting_ReachabilityMoved(benchmark::State& state) {
    ReachabilityTargeting(state, true);
}
BENCHMARK(Targeting_Reachability)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Targeting_ReachabilityMoved)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// The literal reading: a full path search for every live candidate of every NPC, then the
// nearest one with a complete path. Targeting_PathsNearestFirst asks the searches in the
// game's order instead (only of candidates nearer than the best so far), for comparison.
void PathTargeting(benchmark::State& state, bool pathFirst) {
    Fight fight = MakeFight(int(state.range(0)));
    NavMeshPath path;
    int chosen = 0, queries = 0;
    for (auto _ : state)
        chosen = ChooseAll(
            fight, *PoolingManager::ins,
            [&](const Vector3& a, const Vector3& b) {
                return NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path) &&
                       path.Status() == NavMeshPathStatus::PathComplete;
            },
            queries, pathFirst);
    state.counters["npcs"] = double(fight.npcs.size());
    state.counters["chosen"] = chosen;
    state.counters["queries"] = queries;  // path searches asked in one choice of all
}
void Targeting_Paths(benchmark::State& state) {
    PathTargeting(state, true);
}
void Targeting_PathsNearestFirst(benchmark::State& state) {
    PathTargeting(state, false);
}
BENCHMARK(Targeting_Paths)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(Targeting_PathsNearestFirst)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void Frame200(benchmark::State& state) {
    Fight fight = MakeFight(200);
    for (auto _ : state) fight.engine->Step(kFrame);
    state.counters["npcs"] = double(fight.npcs.size());
}
BENCHMARK(Frame200)->Unit(benchmark::kMicrosecond);

}  // namespace
