// Hunt steering: the goal an NPC is given when it is enabled, when it picks the next one, what
// an ally does on reaching its prey, and that a hunt without goals leaves NPCs standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

class HuntMoveWorld : public NpcWorld {
  protected:
    void BuildHunt(std::optional<Vector3> player = std::nullopt) {
        WorldOptions options;
        options.map = Map::hunt;
        options.player = player;
        Build(options);
        if (!player) return;
        // The player as the sight test knows it: a body on the player layer.
        auto& p = Solvane::Frontline::Character::ins->GetEntity();
        p.SetLayer(6);
        p.AddComponent<platform::CapsuleCollider>().SetCenter({0, 1, 0});
    }
    /// The agent heads for a point within half a metre of p (ground plan only).
    static bool HeadsFor(platform::Entity* npc, Vector3 p) {
        const Vector3 d = npc->GetComponent<platform::NavMeshAgent>()->Destination() - p;
        return std::hypot(d.x, d.z) < 0.5f;
    }
    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

struct NextGoalCase {
    const char* name;
    float toGoal;  ///< metres from the enemy to its first point
    std::optional<Vector3> player;
    bool wall;   ///< a wall hides the player
    bool turns;  ///< the enemy heads for the next point
};
void PrintTo(const NextGoalCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntNextGoalTest : public HuntMoveWorld, public testing::WithParamInterface<NextGoalCase> {};

TEST_P(HuntNextGoalTest,
       an_enemy_turns_to_the_next_point_on_reaching_its_own_or_seeing_the_player) {
    const NextGoalCase& c = GetParam();
    BuildHunt(c.player);
    if (c.wall) {
        auto& wall = engine().ActiveScene().CreateEntity("Wall");
        wall.GetTransform().SetPosition({-4, 1, 0});
        wall.AddComponent<platform::BoxCollider>().SetSize({0.5f, 4, 4});
    }
    const Vector3 first(c.toGoal, 0, 0), next(-12, 0, 14);
    HuntPoint(first);
    auto* npc = Pools().InitModNpc(0, {0, 0, 0});
    // From now on the manager only knows the next point: a goal drawn afresh is that one.
    Hunt().pos.clear();
    HuntPoint(next);
    Frames(1);
    Thinks(2);
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::move);
    const Vector3 to = npc->GetComponent<platform::NavMeshAgent>()->Destination();
    EXPECT_TRUE(HeadsFor(npc, c.turns ? next : first)) << "heads for " << to.x << ", " << to.z;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HuntNextGoalTest,
    testing::Values(NextGoalCase{"within_2_m_of_its_point", 1.5f, Vector3(19, 0, 19), false, true},
                    NextGoalCase{"3_m_from_its_point", 3.f, Vector3(19, 0, 19), false, false},
                    NextGoalCase{"seeing_the_player", 10.f, Vector3(-8, 0, 0), false, true},
                    NextGoalCase{"the_player_behind_a_wall", 10.f, Vector3(-8, 0, 0), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachCase {
    const char* name;
    TitleNpc hunter;
    bool strikes;  ///< reaching the enemy hits it and brings a replacement
};
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntReachTest : public HuntMoveWorld, public testing::WithParamInterface<ReachCase> {};

TEST_P(HuntReachTest, only_an_ally_strikes_the_enemy_it_reaches) {
    const ReachCase& c = GetParam();
    BuildHunt();
    // The enemy's only point is where it stands, so it stays there.
    const Vector3 at(0, 0, 0);
    HuntPoint(at);
    auto* prey = Pools().InitModNpc(0, at);
    auto* hunter = c.hunter == TitleNpc::alliance ? Pools().InitAlly({8, 0, 0})
                                                  : Pools().InitModNextBot(0, {8, 0, 0});
    Frames(1);
    Hunt().indexs = {0};  // set after the first frame, which would fill the hunt from it
    const float full = Control(prey).health;
    ASSERT_EQ(full, 50.f);
    ASSERT_EQ(Control(hunter).attack, 10.f);

    float closest = 1e9f;
    for (int i = 0; i < 40 && Pools().npcpool.size() == 1; ++i) {
        Thinks(1);
        closest = std::min(closest, Flat(hunter->GetTransform().Position(), at));
    }
    ASSERT_LT(closest, 2.f) << "the hunter never reached the enemy";
    if (c.strikes) {
        ASSERT_EQ(Pools().npcpool.size(), 2u) << "no replacement enemy";
        EXPECT_EQ(Control(prey).health, full - 10.f) << "one hit at the moment of reaching";
        EXPECT_TRUE(Pools().npcpool[1]->ActiveSelf());
        EXPECT_LT(Flat(Pools().npcpool[1]->GetTransform().Position(), at), 0.01f);
        EXPECT_TRUE(Control(hunter).AttackTarget()) << "an ally's opponent is its goal";
    } else {
        EXPECT_EQ(Pools().npcpool.size(), 1u);
        EXPECT_EQ(Control(prey).health, full);
        EXPECT_FALSE(Control(hunter).AttackTarget());
    }
}

INSTANTIATE_TEST_SUITE_P(Hunters, HuntReachTest,
                         testing::Values(ReachCase{"an_ally", TitleNpc::alliance, true},
                                         ReachCase{"a_nextbot", TitleNpc::nextbox, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntMoveWorld, an_ally_striking_an_enemy_that_goes_back_to_its_pool_hunts_another) {
    BuildHunt();
    // The prey's only point is where it stands; the ally strikes from further than it reaches
    // its goal, so it is striking, not arriving, when the prey goes.
    const Vector3 at(0, 0, 0);
    HuntPoint(at);
    auto* prey = Pools().InitModNpc(0, at);
    auto* ally = Pools().InitAlly({2.6f, 0, 0});
    Frames(1);
    Hunt().indexs = {0};
    Control(ally).maxAttackDis = 3.f;
    Pools().InitNPCAttack(false);  // told to fight, as a fight command does
    for (int i = 0; i < 20 && Control(ally).AttackTarget() != &prey->GetTransform(); ++i) Thinks(1);
    ASSERT_EQ(Control(ally).AttackTarget(), &prey->GetTransform());
    Thinks(2);
    ASSERT_EQ(Control(ally).stateNPC, StateNPC::attack);
    // The next prey, which waits where it is.
    auto* other = Pools().InitModNpc(0, {-12, 0, 0});
    Frames(1);
    other->GetComponent<platform::NavMeshAgent>()->speed = 0;

    prey->SetActive(false);
    bool hunting = false;
    for (int i = 0; i < 20 && !hunting; ++i) {
        Thinks(1);
        hunting = Control(ally).stateNPC == StateNPC::move &&
                  Control(ally).AttackTarget() == &other->GetTransform();
    }
    EXPECT_TRUE(hunting) << "stays in state " << int(Control(ally).stateNPC);
    Thinks(10);
    EXPECT_LT(Flat(ally->GetTransform().Position(), other->GetTransform().Position()), 12.f)
        << "on its way to the next prey";
}

TEST_F(HuntMoveWorld, an_enemy_back_from_the_pool_gets_a_new_goal_on_enable) {
    BuildHunt();
    const Vector3 first(10, 0, 0), later(-10, 0, -10);
    HuntPoint(first);
    auto* npc = Pools().InitModNpc(0, {0, 0, 0});
    Frames(1);
    Thinks(2);
    ASSERT_TRUE(HeadsFor(npc, first));

    npc->SetActive(false);
    Hunt().pos.clear();
    HuntPoint(later);
    // The old point still stands: only the enable gives the reused enemy its new goal.
    ASSERT_EQ(Pools().InitModNpc(0, {0, 0, 0}), npc);
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::move);
    Thinks(2);
    EXPECT_TRUE(HeadsFor(npc, later));
}

struct NoGoalCase {
    const char* name;
    TitleNpc side;
};
void PrintTo(const NoGoalCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntNoGoalTest : public HuntMoveWorld, public testing::WithParamInterface<NoGoalCase> {};

TEST_P(HuntNoGoalTest, stays_where_it_is) {
    const NoGoalCase& c = GetParam();
    BuildHunt();  // no points and no enemies
    const Vector3 at(3, 0, 3);
    platform::Entity* npc = nullptr;
    switch (c.side) {
        case TitleNpc::enemy:
            npc = Pools().InitModNpc(0, at);
            break;
        case TitleNpc::nextbox:
            npc = Pools().InitModNextBot(0, at);
            break;
        case TitleNpc::alliance:
            npc = Pools().InitAlly(at);
            break;
    }
    ASSERT_TRUE(npc);
    RunFor(2.f);
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::move);
    EXPECT_LT(Flat(npc->GetTransform().Position(), at), 0.05f);
    EXPECT_FALSE(Control(npc).AttackTarget());
}

INSTANTIATE_TEST_SUITE_P(Sides, HuntNoGoalTest,
                         testing::Values(NoGoalCase{"an_enemy_without_points", TitleNpc::enemy},
                                         NoGoalCase{"a_nextbot_without_enemies", TitleNpc::nextbox},
                                         NoGoalCase{"an_ally_without_enemies", TitleNpc::alliance}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
