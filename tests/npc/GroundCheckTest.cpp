// The ground check: what counts as ground under an NPC's feet on the pieces maps are built of,
// a body made dynamic by one miss that is kinematic and walked again at the next check, an NPC
// that falls below the world, NPCs placed together that check at their own phases, and one
// ground routine per NPC however often its brain is switched off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Quaternion;
using platform::Vector3;

// Game seconds by which an NPC has made its first ground check: it comes within one period.
constexpr float kFirstCheck = 0.55f;

class GroundWorld : public NpcWorld {
  public:
    // A solid box on the ground layer (a trigger when asked) centred at c.
    Entity& Piece(const Vector3& c, const Vector3& size, Quaternion turn = Quaternion(1, 0, 0, 0),
                  bool trigger = false) {
        Entity& e = engine().ActiveScene().CreateEntity("Piece");
        e.SetLayer(kGround);
        e.GetTransform().SetPositionAndRotation(c, turn);
        auto& box = e.AddComponent<platform::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return e;
    }

  protected:
    static platform::Rigidbody& Body(Entity* npc) { return *Control(npc).rigidbody; }
};

// --- what counts as ground ---------------------------------------------------------------------

// The kit's floor spans x, z in [-20, 20] with its top at 0; the kit's NPCs reach 1.5 m below
// their feet. Every piece stands clear of the floor by more than that, so an NPC that finds no
// ground on it is in the air, not out of the world.
struct GroundCase {
    const char* name;
    std::function<void(GroundWorld&)> build;
    std::vector<Vector3> feet;
    bool ground;
    bool bodyIsGround = false;  // the template's ground layers hold the NPCs' own layer
};
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.name;
}

const Quaternion kSlope = platform::math::Euler(-20, 0, 0);  // rises towards +z

// Points on the top of the 20-degree ramp of the slope row, t metres along it from its middle.
Vector3 OnSlope(float t) {
    return Vector3(0, 3, 0) + kSlope * Vector3(0, 0.15f, t);
}

std::vector<Vector3> WideSlabFeet() {
    std::vector<Vector3> feet;
    for (int i = 0; i < 49; ++i) {
        const float x = -90.f + 30.f * float(i % 7) + 0.37f * float(i % 4);
        const float z = -90.f + 30.f * float(i / 7);
        feet.emplace_back(x, 5.f + 0.01f * float(i % 3 - 1), z);
    }
    return feet;
}

const GroundCase kGroundCases[] = {
    {"a_200_m_slab_feet_a_centimetre_off_its_top",
     [](GroundWorld& w) {
         w.Piece({0, 4.5f, 0}, {200, 1, 200});
     },
     WideSlabFeet(), true},
    {"a_slabs_edge_feet_5_cm_inside",
     [](GroundWorld& w) {
         w.Piece({0, 3.8f, 0}, {6, 0.4f, 6});
     },
     {{2.95f, 4, 0}, {-2.95f, 4, 1}, {1, 4, 2.95f}, {-1, 4, -2.95f}},
     true},
    {"beside_a_slabs_edge_30_cm_past_it",
     [](GroundWorld& w) {
         w.Piece({0, 3.8f, 0}, {6, 0.4f, 6});
     },
     {{3.3f, 4, 0}, {-3.3f, 4, 1}, {1, 4, 3.3f}},
     false},
    {"a_198_m_wall_top_feet_up_to_4_cm_in_it_near_its_sides",
     [](GroundWorld& w) {
         w.Piece({0, 2, 10}, {198, 4, 2});
     },
     {{-80, 3.96f, 9.02f},
      {-40, 3.98f, 10.98f},
      {0, 4, 9.1f},
      {40, 3.97f, 10.5f},
      {80, 3.99f, 9.5f},
      {95, 4, 10.9f}},
     true},
    {"a_20_degree_slope",
     [](GroundWorld& w) {
         w.Piece({0, 3, 0}, {4, 0.3f, 10}, kSlope);
     },
     {OnSlope(-3), OnSlope(0), OnSlope(3.5f)},
     true},
    {"in_the_air_within_reach_of_the_floor",
     [](GroundWorld&) {},
     {{0, 1.2f, 0}, {5, 1.4f, 5}},
     true},
    {"in_the_air_beyond_reach_of_the_floor", [](GroundWorld&) {}, {{0, 2, 0}, {5, 3, 5}}, false},
    {"on_a_trigger_on_the_ground_layer",
     [](GroundWorld& w) {
         w.Piece({0, 2.5f, 0}, {4, 1, 4}, Quaternion(1, 0, 0, 0), true);
     },
     {{0, 3, 0}, {1, 3, 1}},
     false},
    {"in_the_air_with_its_own_body_on_a_ground_layer",
     [](GroundWorld&) {},
     {{0, 3, 0}},
     false,
     true},
};

class GroundCaseTest : public GroundWorld, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundCaseTest, the_first_check_makes_the_body_kinematic_exactly_over_ground) {
    const GroundCase& c = GetParam();
    Build();
    c.build(*this);
    Frames(1);
    std::vector<Entity*> npcs;
    for (const Vector3& at : c.feet) {
        Entity* npc = Pools().InitCharacter(at);
        if (c.bodyIsGround) Control(npc).layerGround = (1u << kGround) | (1u << npc->Layer());
        npcs.push_back(npc);
    }
    RunFor(kFirstCheck);
    for (std::size_t i = 0; i < npcs.size(); ++i) {
        const Vector3 at = c.feet[i];
        EXPECT_EQ(Body(npcs[i]).IsKinematic(), c.ground)
            << "feet at (" << at.x << ", " << at.y << ", " << at.z << ")";
    }
    if (!c.ground) return;
    RunFor(2);
    for (std::size_t i = 0; i < npcs.size(); ++i)
        EXPECT_NEAR(npcs[i]->GetTransform().Position().y, c.feet[i].y, 1e-3f) << "it stays put";
}

INSTANTIATE_TEST_SUITE_P(Pieces, GroundCaseTest, testing::ValuesIn(kGroundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- back on the ground, back in the world -------------------------------------------------

TEST_F(GroundWorld, a_chaser_made_dynamic_by_one_miss_is_kinematic_and_walked_again_next_check) {
    // The floor under the chase is one 200 m slab, as the maps' streets are.
    Build(PlayerAt(Vector3(60, 0, 0)));
    Piece({0, -0.5f, 0}, {200, 1, 200});
    platform::NavigationSystem::Of(engine()).BakeScene(engine().ActiveScene());
    Entity* npc = Pools().InitCharacter({25, 0, 5});
    auto& brain = Control(npc);
    Frames(1);
    Pools().InitNPCAttack(false);
    RunFor(1);
    ASSERT_EQ(brain.stateNPC, StateNPC::move);
    ASSERT_TRUE(brain.navMesh->IsOnNavMesh());

    Body(npc).SetIsKinematic(false);  // what one missed check does
    RunFor(0.6f);
    EXPECT_TRUE(Body(npc).IsKinematic());
    EXPECT_TRUE(brain.navMesh->IsOnNavMesh());
    EXPECT_NEAR(npc->GetTransform().Position().y, 0.f, 0.05f) << "it has not sunk";
    const float before = platform::math::Distance(npc->GetTransform().Position(), {60, 0, 0});
    RunFor(3);
    EXPECT_TRUE(Body(npc).IsKinematic()) << "for good";
    EXPECT_NEAR(npc->GetTransform().Position().y, 0.f, 0.05f);
    EXPECT_LT(platform::math::Distance(npc->GetTransform().Position(), {60, 0, 0}), before - 5)
        << "the chase goes on";
}

TEST_F(GroundWorld, an_npc_below_the_world_is_put_back_where_it_last_stood) {
    Build();
    Entity* npc = Pools().InitCharacter({3, 0, -4});
    RunFor(kFirstCheck);
    ASSERT_TRUE(Body(npc).IsKinematic());

    // Through the floor, with nothing under it any more.
    Body(npc).SetIsKinematic(false);
    npc->GetTransform().SetPosition({6, -30, 2});
    RunFor(0.5f);
    EXPECT_EQ(npc->GetTransform().Position(), Vector3(3, 0, -4));
    EXPECT_TRUE(Body(npc).IsKinematic());
    EXPECT_EQ(Body(npc).Velocity(), Vector3(0));
    RunFor(2);
    EXPECT_NEAR(npc->GetTransform().Position().y, 0.f, 1e-3f);
    EXPECT_TRUE(npc->ActiveSelf());
}

TEST_F(GroundWorld, one_that_never_stood_anywhere_leaves_play_and_a_survival_round_counts_it) {
    WorldOptions options;
    options.map = Map::survival;
    Build(options);  // without spawn points the rounds only warn
    auto& survival = *ManagerSurvival::ins;
    auto& banner = engine().ActiveScene().CreateEntity("Banner").AddComponent<platform::Text>();
    survival.text = &banner;
    Frames(1);
    // Over no piece at all: it falls from the start.
    Entity* npc = Pools().InitModNpc(0, {100, 2, 0});
    survival.index_nextBox = 0;
    survival.index_enemy = 1;
    RunFor(kFirstCheck);
    Frames(1);
    EXPECT_FALSE(npc->ActiveSelf());
    EXPECT_EQ(survival.index_enemy, 0);
    EXPECT_EQ(banner.text, "FINISH ROUND");
}

// --- when it checks --------------------------------------------------------------------------

class GroundPhaseTest : public GroundWorld, public testing::WithParamInterface<PhaseCase> {};

TEST_P(GroundPhaseTest, npcs_placed_in_one_frame_check_at_their_own_phases_every_half_second) {
    Build();
    // 3 m over the floor, beyond their reach: each check makes the body dynamic. The test makes
    // it kinematic again at once, so that every check shows.
    ExpectOwnPhases(
        GetParam(), 40, 120, 10, [](int i) { return Vector3(-15.f + 0.75f * i, 3, 2); },
        [](Entity& npc) {
            platform::Rigidbody& body = Body(&npc);
            if (body.IsKinematic()) return false;
            body.SetIsKinematic(true);
            return true;
        });
}

INSTANTIATE_TEST_SUITE_P(TimeScale, GroundPhaseTest,
                         testing::Values(PhaseCase{"normal", 1, 30}, PhaseCase{"double", 2, 15},
                                         PhaseCase{"frozen", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- one routine ------------------------------------------------------------------------------

TEST_F(GroundWorld, one_ground_routine_per_npc_however_often_its_brain_is_switched_off_and_on) {
    Build();
    Entity* npc = Pools().InitCharacter({0, 0, 0});
    auto& tools = npc->AddComponent<Npc_Tool_Control>();
    Frames(1);
    auto& brain = Control(npc);
    ASSERT_EQ(brain.RoutineCount(), 1u);
    for (int i = 0; i < 3; ++i) {  // three levitations, up and down
        tools.Levitation();
        RunFor(0.5f);
        tools.Levitation();
        RunFor(0.5f);
    }
    EXPECT_EQ(brain.RoutineCount(), 1u);

    // Back from the pool it has its one routine again, and it still checks.
    Pools().ReturnPoolNPC(*npc, 0);
    Frames(1);
    ASSERT_EQ(Pools().InitCharacter({2, 3, 0}), npc);
    EXPECT_EQ(brain.RoutineCount(), 1u);
    RunFor(kFirstCheck);
    EXPECT_FALSE(Body(npc).IsKinematic()) << "3 m up: falling";
}

}  // namespace
