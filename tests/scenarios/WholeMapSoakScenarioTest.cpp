// Every map with a crowd spread over it: sixty NPCs of every kind and side, placed at random
// (fixed seed) over the whole walkable mesh, told to fight, and watched for two minutes of
// game time with the player kept alive. None may fall out of the world (every run); none may
// stay inside another, and none may stand still while it chases a target it can reach (in the
// hunt: while it heads for a point it can reach) — that second check still fails on some maps
// and runs with `make soak`, outside `make test`. The crowd is placed with a fixed seed;
// SPAWNFIELD_SOAK_SEED gives another, for a look at more than one placing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Enums.h"
#include "modes/RunningMode.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

constexpr int kNpcs = 60;
constexpr unsigned kSeed = 20270103;
constexpr float kSoakSeconds = 120.f;
constexpr float kSample = 0.25f;  // seconds between looks
// Out of the world: this far below the lowest walkable point of the map.
constexpr float kBelowWorld = 3.f;
// Two bodies overlap when their centres are closer than this share of their radii's sum, and
// that for longer than kOverlapSeconds on end.
constexpr float kOverlapShare = 0.6f;
constexpr float kOverlapSeconds = 3.f;
// A chaser that has not moved kProgress metres for kStuckSeconds while in its move state,
// with a target its own path reaches, stands still.
constexpr float kProgress = 0.5f;
constexpr float kStuckSeconds = 4.f;
// Another body this close beyond the touching distance, on the side of the target, holds a
// chaser back.
constexpr float kInTheWay = 0.3f;
// A chaser this close to the end of its own path (a body's width) has arrived where it was
// sent, though its neighbours may press it a little off the point.
constexpr float kArrived = 1.f;

// Why a chaser stands still: each is a fault, told apart to show where it comes from.
enum Stand {
    kStalled,            ///< its path goes on and nothing is in its way
    kBehindABody,        ///< another body stands between it and its target
    kWaitingAtItsPlace,  ///< it was sent to a place out of its reach of the target and stays
    kStandKinds
};

// The first few lines of each kind of fault go into the failure message.
void Note(std::vector<std::string>& lines, const std::string& line) {
    if (lines.size() < 8) lines.push_back(line);
}

std::string StateName(const NPC_Charater_Control& npc) {
    static const char* const kNames[] = {"idle", "move", "attack", "drag", "die", "standup"};
    const auto i = std::size_t(npc.stateNPC);
    return i < std::size(kNames) ? kNames[i] : "?";
}

std::string Where(const Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

struct Npc {
    NPC_Charater_Control* control;
    std::string name;
    float radius;
    Vector3 anchor{0};   // where it stood when it last made progress
    float stillFor = 0;  // seconds in move with a reachable target without progress
    bool fell = false;
};

// Some other living NPC touches npcs[i] (within kInTheWay) on the side towards target.
bool BodyInTheWay(const std::vector<Npc>& npcs, std::size_t i, const Vector3& target) {
    const Vector3 p = npcs[i].control->GetTransform().Position();
    for (std::size_t j = 0; j < npcs.size(); ++j) {
        const NPC_Charater_Control& other = *npcs[j].control;
        if (j == i || !other.GetEntity().ActiveInHierarchy() || other.stateNPC == StateNPC::die)
            continue;
        const Vector3 d = other.GetTransform().Position() - p;
        if (std::abs(d.y) < 1.f &&
            std::hypot(d.x, d.z) < npcs[i].radius + npcs[j].radius + kInTheWay &&
            d.x * (target.x - p.x) + d.z * (target.z - p.z) > 0)
            return true;
    }
    return false;
}

// What one soak of a map saw, by kind of fault.
struct SoakResult {
    int fellOut = 0, longOverlaps = 0;
    int stands[kStandKinds] = {};
    std::vector<std::string> fellReport, overlapReport, standReports[kStandKinds];
};

class WholeMapSoak : public scenarios::ScenarioFixture,
                     public testing::WithParamInterface<const char*> {
  protected:
    // Sixty NPCs spread over the map's mesh, told to fight and watched for two minutes.
    void Soak(SoakResult& r);
    // A point on the mesh, chosen by area over every walkable triangle.
    static Vector3 RandomPoint(const std::vector<NavMeshTriangle>& tris,
                               const std::vector<float>& cumulative, std::mt19937& rng) {
        std::uniform_real_distribution<float> u(0.f, 1.f);
        const float pick = u(rng) * cumulative.back();
        const auto i = std::size_t(std::lower_bound(cumulative.begin(), cumulative.end(), pick) -
                                   cumulative.begin());
        const NavMeshTriangle& t = tris[std::min(i, tris.size() - 1)];
        float a = u(rng), b = u(rng);
        if (a + b > 1) {
            a = 1 - a;
            b = 1 - b;
        }
        return t.a + (t.b - t.a) * a + (t.c - t.a) * b;
    }
};

void WholeMapSoak::Soak(SoakResult& r) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(GetParam()));
    ASSERT_TRUE(PoolingManager::ins);
    PoolingManager& pooling = *PoolingManager::ins.Get();
    Frames(5);

    const NavMeshData& mesh = NavMesh::Current();
    ASSERT_FALSE(mesh.IsEmpty());
    const std::vector<NavMeshTriangle> tris = mesh.SurfaceTriangles();
    std::vector<float> cumulative;
    float lowest = 1e30f, area = 0;
    for (const NavMeshTriangle& t : tris) {
        area += 0.5f * glm::length(glm::cross(t.b - t.a, t.c - t.a));
        cumulative.push_back(area);
        lowest = std::min({lowest, t.a.y, t.b.y, t.c.y});
    }

    // Every kind of every side in turn.
    std::vector<std::pair<int, int>> kinds;  // (side: 0 enemy, 1 nextbot, 2 ally; kind)
    for (int k = 0; k < int(pooling.dataPoolings.size()); ++k) kinds.emplace_back(0, k);
    for (int k = 0; k < int(pooling.dataPoolingNextBox.size()); ++k) kinds.emplace_back(1, k);
    for (int k = 0; k < int(pooling.dataPoolingAlly.size()); ++k) kinds.emplace_back(2, k);
    ASSERT_FALSE(kinds.empty());
    const char* seed = std::getenv("SPAWNFIELD_SOAK_SEED");
    std::mt19937 rng(seed ? unsigned(std::strtoul(seed, nullptr, 10)) : kSeed);
    std::vector<Npc> npcs;
    for (int i = 0; i < kNpcs; ++i) {
        const auto [side, kind] = kinds[std::size_t(i) % kinds.size()];
        pooling.id_data = kind;
        const Vector3 at = RandomPoint(tris, cumulative, rng);
        Entity* placed = side == 0   ? pooling.InitCharacter(at)
                         : side == 1 ? pooling.InitNextBox(at)
                                     : pooling.InitAlly(at);
        ASSERT_TRUE(placed) << "side " << side << " kind " << kind;
        auto* control = placed->GetComponent<NPC_Charater_Control>();
        ASSERT_TRUE(control);
        const auto* agent = placed->GetComponent<NavMeshAgent>();
        npcs.push_back(
            {control, placed->Name() + " #" + std::to_string(i), agent ? agent->radius : 0.5f});
    }
    Frames(2);
    pooling.InitNPCAttack(false);

    Player_Hp* player = Find("Player").GetComponent<Player_Hp>();
    ASSERT_TRUE(player);
    std::map<std::pair<int, int>, float> overlapping;  // pair -> seconds on end
    // Chasers standing still, by why they stand (Stand).
    for (Npc& n : npcs) n.anchor = n.control->GetTransform().Position();

    for (float t = 0; t < kSoakSeconds; t += kSample) {
        player->hp = Player_Hp::kMaxHp;  // the fight goes on for the whole soak
        RunFor(kSample);
        for (std::size_t i = 0; i < npcs.size(); ++i) {
            Npc& n = npcs[i];
            const Entity& e = n.control->GetEntity();
            if (!e.ActiveInHierarchy()) continue;
            const Vector3 p = n.control->GetTransform().Position();
            if (p.y < lowest - kBelowWorld) {
                if (!n.fell) Note(r.fellReport, n.name + " fell out at t=" + std::to_string(t));
                r.fellOut += !n.fell;
                n.fell = true;
                n.anchor = p;
                continue;
            }
            // Standing still while chasing: its opponent, or in the hunt the point it wanders
            // to.
            const NavMeshAgent* agent = n.control->navMesh.Raw();
            std::optional<Vector3> goal;
            if (n.control->stateNPC == StateNPC::move && agent && agent->IsOnNavMesh()) {
                if (Mode::Hunt() && agent->HasPath())
                    goal = agent->Destination();
                else if (n.control->AttackTarget())
                    goal = n.control->AttackTarget()->Position();
            }
            NavMeshPath path;
            const bool reachable = goal && agent->CalculatePath(*goal, path) &&
                                   path.Status() == NavMeshPathStatus::PathComplete;
            if (!reachable || math::Distance(p, n.anchor) > kProgress) {
                n.anchor = p;
                n.stillFor = 0;
            } else if ((n.stillFor += kSample) > kStuckSeconds) {
                const Vector3 target = *goal;
                const Stand why =
                    BodyInTheWay(npcs, i, target) ? kBehindABody
                    : agent->RemainingDistance() <= kArrived &&
                            math::Distance(agent->Destination(), target) > n.control->maxAttackDis
                        ? kWaitingAtItsPlace
                        : kStalled;
                char line[200];
                std::snprintf(line, sizeof line,
                              "%s r.stands still chasing at %s, %.1f m from its target, t=%.1f",
                              n.name.c_str(), Where(p).c_str(), math::Distance(p, target), t);
                Note(r.standReports[why], line);
                ++r.stands[why];
                n.stillFor = -1e9f;  // count each stand once
            }
        }
        // Living bodies inside one another.
        for (std::size_t i = 0; i < npcs.size(); ++i)
            for (std::size_t j = i + 1; j < npcs.size(); ++j) {
                const auto key = std::make_pair(int(i), int(j));
                const NPC_Charater_Control *a = npcs[i].control, *b = npcs[j].control;
                const bool alive = a->GetEntity().ActiveInHierarchy() &&
                                   b->GetEntity().ActiveInHierarchy() &&
                                   a->stateNPC != StateNPC::die && b->stateNPC != StateNPC::die &&
                                   a->stateNPC != StateNPC::drag && b->stateNPC != StateNPC::drag;
                const Vector3 d = a->GetTransform().Position() - b->GetTransform().Position();
                const bool inside =
                    alive && std::abs(d.y) < 1.f &&
                    std::hypot(d.x, d.z) < kOverlapShare * (npcs[i].radius + npcs[j].radius);
                if (!inside) {
                    overlapping.erase(key);
                    continue;
                }
                float& seconds = overlapping[key];
                if (seconds >= 0 && (seconds += kSample) > kOverlapSeconds) {
                    Note(r.overlapReport, npcs[i].name + " (" + StateName(*a) + ") inside " +
                                              npcs[j].name + " (" + StateName(*b) + ") at " +
                                              Where(a->GetTransform().Position()) +
                                              " t=" + std::to_string(t));
                    ++r.longOverlaps;
                    seconds = -1e9f;  // count each overlap once
                }
            }
    }
    std::printf(
        "%-14s fell out %d, long overlaps %d, stood still chasing: %d stalled on the way, "
        "%d behind another body, %d waiting where they were sent, short of the target\n",
        GetParam(), r.fellOut, r.longOverlaps, r.stands[kStalled], r.stands[kBehindABody],
        r.stands[kWaitingAtItsPlace]);
}

TEST_P(WholeMapSoak, NoNpcFallsOutOfTheWorld) {
    SoakResult r;
    ASSERT_NO_FATAL_FAILURE(Soak(r));
    EXPECT_EQ(r.fellOut, 0) << Lines(r.fellReport);
}

// Not yet true on every map: a few wide nextbots (on the wall tops of Game_4, in Game_2's and
// Game_3's crowds) still stand for seconds, some inside one another. `make soak` runs it.
TEST_P(WholeMapSoak, DISABLED_NoNpcOverlapsForLongOrStandsStillChasingAReachableTarget) {
    SoakResult r;
    ASSERT_NO_FATAL_FAILURE(Soak(r));
    EXPECT_EQ(r.fellOut, 0) << Lines(r.fellReport);
    EXPECT_EQ(r.longOverlaps, 0) << Lines(r.overlapReport);
    EXPECT_EQ(r.stands[kStalled], 0) << "stalled on the way" << Lines(r.standReports[kStalled]);
    EXPECT_EQ(r.stands[kBehindABody], 0)
        << "held behind another body" << Lines(r.standReports[kBehindABody]);
    EXPECT_EQ(r.stands[kWaitingAtItsPlace], 0)
        << "sent to a place short of the target and left there"
        << Lines(r.standReports[kWaitingAtItsPlace]);
}

INSTANTIATE_TEST_SUITE_P(Maps, WholeMapSoak,
                         testing::Values("Game_1", "Game_2", "Game_3", "Game_4", "Game_5",
                                         "Game_Tutorial"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
