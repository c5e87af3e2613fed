#pragma once
// A small baked world for the NPC and pool tests: a 40 x 40 m floor with an unreachable island
// beside it, one pooling manager with one kind per side (enemy, nextbot, ally), a player when
// asked and the mode manager of the map asked for. The NPC template carries what the
// controller switches: agent, kinematic body, body and revive colliders, an animator with the
// five states, a melee hit and, for ragdoll kinds, an animated and a ragdoll body.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Character_Data.h"
#include "frontline/Character.h"
#include "modes/Game_Tutorial_Manager.h"
#include "modes/ManagerHunt.h"
#include "modes/ManagerSurvival.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/Analytics.h"
#include "spawn/PoolingManager.h"
#include "support/EngineFixture.h"

namespace npc_test {

inline constexpr int kGround = 8;
inline constexpr int kBullet = 9;

enum class Map { sandbox, survival, hunt, tutorial };

struct KindStats {
    float health = 50;
    float attack = 10;
    float speed = 4;
    float attack_rate = 0.5f;
    bool ragdoll = false;
};

inline std::shared_ptr<const platform::AnimatorController> NpcAnimations() {
    static auto controller = platform::AnimatorControllerBuilder("Npc")
                                 .Layer("Base Layer")
                                 .State("Idle", 2.f)
                                 .Loop()
                                 .State("Run", 1.f)
                                 .Loop()
                                 .State("Attack", 1.f)
                                 .Loop()
                                 .State("Death", 1.f)
                                 .State("Standup", 2.25f)
                                 .Build();
    return controller;
}

/// A kind record whose template builds an NPC of side on layer 7 (allies on 0).
inline std::shared_ptr<Character_Data> MakeKind(const std::string& name, TitleNpc side,
                                                KindStats stats = {}) {
    auto data = std::make_shared<Character_Data>();
    data->health = stats.health;
    data->attack = stats.attack;
    data->speed = stats.speed;
    data->attack_rate = stats.attack_rate;
    std::weak_ptr<const Character_Data> self = data;
    data->npc =
        std::make_shared<platform::Template>(name, [side, stats, self](platform::Entity& root) {
            root.SetLayer(side == TitleNpc::alliance ? 0 : 7);
            auto& agent = root.AddComponent<platform::NavMeshAgent>();
            agent.SetEnabled(false);
            auto& body = root.AddComponent<platform::Rigidbody>();
            body.SetIsKinematic(true);
            auto& capsule = root.AddComponent<platform::CapsuleCollider>();
            capsule.SetCenter({0, 1, 0});
            capsule.SetHeight(2);
            capsule.SetRadius(0.4f);
            auto& corpse = root.CreateChild("Corpse").AddComponent<platform::BoxCollider>();
            corpse.SetIsTrigger(true);
            corpse.SetEnabled(false);
            auto& animator = root.AddComponent<platform::Animator>(NpcAnimations());
            auto& control = root.AddComponent<NPC_Charater_Control>();
            auto& hit = root.AddComponent<NPC_Attack>();
            hit.control = &control;
            control.navMesh = &agent;
            control.rigidbody = &body;
            control.titleNpc = side;
            control.character_Data = self.lock();
            control.npc_Attack = &hit;
            control.maxdis = 1.5f;
            control.maxAttackDis = 2.f;
            control.layerGround = 1u << kGround;
            control.layerBullet = 1u << kBullet;
            control.animator = &animator;
            control.colliderNpc = &capsule;
            control.reviveCollider = &corpse;
            if (stats.ragdoll) {
                control.stateRagdoll = StateRagdoll::ragdoll;
                control.defaultObj = &root.CreateChild("Model");
                auto& ragdoll = root.CreateChild("Ragdoll");
                ragdoll.SetActive(false);
                control.ragdollObj = &ragdoll;
            }
        });
    return data;
}

struct WorldOptions {
    Map map = Map::sandbox;
    std::optional<platform::Vector3> player;  ///< where the player stands, if there is one
    bool playerHealth = false;                ///< the player also has its health
    KindStats enemy, nextbot, ally;
    /// Solid blocks standing on the floor (centre and size), their tops baked as ground too.
    std::vector<std::pair<platform::Vector3, platform::Vector3>> blocks;
};

/// A sandbox with the player standing at p.
inline WorldOptions PlayerAt(platform::Vector3 p) {
    WorldOptions o;
    o.player = p;
    return o;
}

/// Where the reachable floor and the island lie: the floor spans x, z in [-20, 20], the island
/// x in [40, 50], z in [-5, 5], with a 20 m gap between them.
inline constexpr float kIslandX = 45.f;

/// A routine rule timed per NPC, at a time scale: frames of 1/60 s between two turns of one
/// NPC (0 when time stands still, and it never comes).
struct PhaseCase {
    const char* name;
    float timeScale;
    int period;
};
inline void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class NpcWorld : public testing_support::EngineFixture {
  protected:
    /// Places count NPCs in one frame at place(i), runs frames of 1/60 s at c's time scale, and
    /// checks that each takes its turn (turned(npc) after a frame, which may reset what it
    /// reads) every c.period frames at a phase of its own: the first within a period, and
    /// never more than maxPerFrame of them in one frame. With time standing still, none does.
    void ExpectOwnPhases(const PhaseCase& c, int count, int frames, int maxPerFrame,
                         const std::function<platform::Vector3(int)>& place,
                         const std::function<bool(platform::Entity&)>& turned) {
        Frames(1);
        platform::Time::SetTimeScale(c.timeScale);
        std::vector<platform::Entity*> npcs;
        for (int i = 0; i < count; ++i)
            npcs.push_back(PoolingManager::ins->InitCharacter(place(i)));
        std::vector<std::vector<int>> turns(npcs.size());
        int most = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            int now = 0;
            for (std::size_t i = 0; i < npcs.size(); ++i)
                if (turned(*npcs[i])) {
                    turns[i].push_back(frame);
                    ++now;
                }
            most = std::max(most, now);
        }
        if (c.period == 0) {
            EXPECT_EQ(most, 0) << "no turn at all";
            return;
        }
        for (std::size_t i = 0; i < npcs.size(); ++i) {
            const std::vector<int>& at = turns[i];
            ASSERT_GE(at.size(), 2u) << "NPC " << i;
            EXPECT_LE(at.front(), c.period + 1)
                << "NPC " << i << ": the first turn within a period";
            for (std::size_t k = 1; k < at.size(); ++k)
                EXPECT_EQ(at[k] - at[k - 1], c.period) << "NPC " << i << ", turn " << k;
        }
        EXPECT_LE(most, maxPerFrame)
            << "the turns are spread over the period, not taken in one frame";
    }

    void Build(WorldOptions options = {}) {
        engine().System<platform::NavigationSystem>();
        engine().RegisterScene("Game_1", [options](platform::Scene& s) {
            auto floor = [&](const char* name, platform::Vector3 centre, platform::Vector3 size) {
                auto& e = s.CreateEntity(name);
                e.SetLayer(kGround);
                e.GetTransform().SetPosition(centre);
                e.AddComponent<platform::BoxCollider>().SetSize(size);
            };
            floor("Floor", {0, -0.5f, 0}, {40, 1, 40});
            floor("Island", {kIslandX, -0.5f, 0}, {10, 1, 10});
            for (const auto& [centre, size] : options.blocks) floor("Block", centre, size);
            s.CreateEntity("Navigation")
                .AddComponent<platform::NavMeshSettings>()
                .settings.layerMask = 1u << kGround;
            switch (options.map) {
                case Map::survival:
                    s.CreateEntity("Survival").AddComponent<ManagerSurvival>();
                    break;
                case Map::hunt:
                    s.CreateEntity("Hunt").AddComponent<ManagerHunt>();
                    break;
                case Map::tutorial:
                    s.CreateEntity("Tutorial").AddComponent<Game_Tutorial_Manager>();
                    break;
                case Map::sandbox:
                    break;
            }
            if (options.player) {
                auto& p = s.CreateEntity("Player");
                p.GetTransform().SetPosition(*options.player);
                p.AddComponent<Solvane::Frontline::Character>();
                if (options.playerHealth) {
                    // The fall check looks for ground from a metre above the feet.
                    auto& hp = p.AddComponent<Player_Hp>();
                    hp.pos_fly_die = &p.CreateChild("Chest").GetTransform();
                    hp.pos_fly_die->SetLocalPosition({0, 1, 0});
                }
            }
            auto& pools = s.CreateEntity("Pools").AddComponent<PoolingManager>();
            pools.dataPoolings.push_back(
                {"Soldier", MakeKind("Soldier", TitleNpc::enemy, options.enemy), {}, {}});
            pools.dataPoolingNextBox.push_back(
                {"Nextbot", MakeKind("Nextbot", TitleNpc::nextbox, options.nextbot), {}, {}});
            pools.dataPoolingAlly.push_back(
                {"Ally", MakeKind("Ally", TitleNpc::alliance, options.ally), {}, {}});
            pools.parentNPC = &s.CreateEntity("NPCs").GetTransform();
        });
        ASSERT_TRUE(engine().LoadSceneNow("Game_1"));
    }

    PoolingManager& Pools() { return *PoolingManager::ins; }
    /// The hunt manager of a hunt world, which spawns nothing unless given records.
    ManagerHunt& Hunt() { return *ManagerHunt::ins; }
    /// A point entity at p, added to the hunt manager's spawn and wander points.
    platform::Transform& HuntPoint(platform::Vector3 p) {
        auto& point = engine().ActiveScene().CreateEntity("Hunt Point").GetTransform();
        point.SetPosition(p);
        Hunt().pos.emplace_back(point);
        return point;
    }
    static NPC_Charater_Control& Control(platform::Entity* npc) {
        return *npc->GetComponent<NPC_Charater_Control>();
    }
    /// Runs whole thinks: frames of exactly one think interval.
    void Thinks(int n) { Frames(n, 0.1f); }
    static std::vector<std::string> Events() {
        return platform::sdk::Analytics::Service().EventNames();
    }
};

}  // namespace npc_test
