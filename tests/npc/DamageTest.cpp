// Hits, deaths and what becomes of the body on each map; the stand-up after a raise; the
// ground check and the freeze on bullets; the chase music.
#include <gtest/gtest.h>

#include "audio/SFXManager.h"
#include "npc/NpcTestKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace {

using namespace npc_test;
using platform::Vector3;

// Sets the map alone; the other options keep the defaults of WorldOptions.
WorldOptions On(Map map) {
    WorldOptions o;
    o.map = map;
    return o;
}

struct HitCase {
    const char* name;
    Map map;
    float hit;
    float healthLeft;  ///< from the record's 50
    bool fightStarts;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTest : public NpcWorld, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, a_hit_takes_its_damage_and_starts_the_fight_outside_the_hunt) {
    const HitCase& c = GetParam();
    Build(On(c.map));
    auto* enemy = Pools().InitModNpc(0, {0, 0, 0});
    auto* other = Pools().InitModNpc(0, {3, 0, 0});
    Frames(1);
    Control(enemy).HitHealth(c.hit, false);
    EXPECT_FLOAT_EQ(Control(enemy).health, c.healthLeft);
    EXPECT_EQ(Control(other).isAttack, c.fightStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, HitTest,
    testing::Values(HitCase{"sandbox_takes_the_hit", Map::sandbox, 10, 40, true},
                    HitCase{"survival_takes_1_8_times", Map::survival, 10, 32, true},
                    HitCase{"tutorial_takes_the_hit", Map::tutorial, 10, 40, true},
                    HitCase{"hunt_takes_the_hit_without_a_fight", Map::hunt, 10, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Immortality is tested first, on the same NPC, because the later death would hide its effect.
// Health is not clamped at zero: 50 - 60 leaves -10, and a further 5 would show as -15 if a corpse
// still took damage.
TEST_F(NpcWorld, an_immortal_or_dead_npc_ignores_hits) {
    Build();
    auto* npc = Pools().InitCharacter({0, 0, 0});
    Frames(1);
    auto& brain = Control(npc);
    brain.isImmortality = true;
    brain.HitHealth(1000, false);
    EXPECT_EQ(brain.health, 50);
    EXPECT_NE(brain.stateNPC, StateNPC::die);
    brain.isImmortality = false;
    brain.HitHealth(60, false);
    ASSERT_EQ(brain.stateNPC, StateNPC::die);
    brain.HitHealth(5, false);
    EXPECT_EQ(brain.health, -10) << "a corpse takes no more damage";
}

struct ReturnCase {
    const char* name;
    Map map;
    TitleNpc side;
    float returnAfter;  ///< game seconds until it is deactivated; < 0: it stays
};
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class ReturnTest : public NpcWorld, public testing::WithParamInterface<ReturnCase> {};

// The side picks the pool the NPC comes from, and one hit of 1000 kills it in every row. What then
// happens to the body depends on both map and side: in the sandbox a nextbot leaves at once while
// enemies and allies stay.
TEST_P(ReturnTest, a_killed_npc_goes_back_to_its_pool_by_the_rules_of_the_map) {
    const ReturnCase& c = GetParam();
    Build(On(c.map));
    auto& pools = Pools();
    auto* npc = c.side == TitleNpc::nextbox    ? pools.InitNextBox({0, 0, 0})
                : c.side == TitleNpc::alliance ? pools.InitAlly({0, 0, 0})
                                               : pools.InitCharacter({0, 0, 0});
    Frames(1);
    Control(npc).HitHealth(1000, false);
    if (c.returnAfter < 0) {
        // Four seconds is twice the longest delay in the table, so a body still active here is not
        // merely late.
        RunFor(4);
        EXPECT_TRUE(npc->ActiveSelf());
    } else if (c.returnAfter == 0) {
        Frames(1);
        EXPECT_FALSE(npc->ActiveSelf());
    } else {
        // The delay is bracketed from both sides. For a row of 1 s the body must still be there at
        // 0.9 s and be gone at 1.1 s.
        RunFor(c.returnAfter - 0.1f);
        EXPECT_TRUE(npc->ActiveSelf());
        RunFor(0.2f);
        EXPECT_FALSE(npc->ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, ReturnTest,
    testing::Values(ReturnCase{"sandbox_nextbot_at_once", Map::sandbox, TitleNpc::nextbox, 0},
                    ReturnCase{"sandbox_enemy_stays", Map::sandbox, TitleNpc::enemy, -1},
                    ReturnCase{"sandbox_ally_stays", Map::sandbox, TitleNpc::alliance, -1},
                    ReturnCase{"survival_enemy_after_1_s", Map::survival, TitleNpc::enemy, 1},
                    ReturnCase{"survival_nextbot_at_once", Map::survival, TitleNpc::nextbox, 0},
                    ReturnCase{"tutorial_enemy_after_2_s", Map::tutorial, TitleNpc::enemy, 2},
                    ReturnCase{"hunt_ally_after_2_s", Map::hunt, TitleNpc::alliance, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class StandupTest : public NpcWorld, public testing::WithParamInterface<float> {};

// The stand-up is timed in game seconds, while RunFor is given seconds divided by the time scale.
// At scale 2, 2.2 / 2 = 1.1 s covers 2.2 game seconds, just short of the 2.25 s limit, and another
// 0.05 s brings the total to 2.3, just past it. The temporary 100 health must then give way to the
// record's 50.
TEST_P(StandupTest, a_raised_npc_has_100_health_for_2_25_s_then_its_record_health) {
    const float scale = GetParam();
    Build();
    auto* npc = Pools().InitCharacter({0, 0, 0});
    Frames(1);
    auto& brain = Control(npc);
    brain.HitHealth(1000, false);
    Thinks(1);
    ASSERT_EQ(brain.stateNPC, StateNPC::die);
    // Set before the raise, so that the whole stand-up runs at this scale.
    platform::Time::SetTimeScale(scale);
    brain.ActionStandup();
    EXPECT_EQ(brain.stateNPC, StateNPC::standup);
    EXPECT_EQ(brain.health, 100);
    RunFor(2.2f / scale);
    EXPECT_EQ(brain.stateNPC, StateNPC::standup);
    EXPECT_EQ(brain.health, 100);
    RunFor(0.1f / scale);
    EXPECT_EQ(brain.stateNPC, StateNPC::idle);
    EXPECT_EQ(brain.health, 50);
    EXPECT_FALSE(brain.reviveCollider->Enabled());
}

INSTANTIATE_TEST_SUITE_P(TimeScale, StandupTest, testing::Values(1.f, 2.f),
                         [](const auto& info) { return info.param == 1.f ? "normal" : "double"; });

// The body turns dynamic only when a ground check misses, and the first check comes within half a
// second, so 0.6 s is enough to see it. At 9.81 m/s² it has dropped at most about 1.8 m by then
// and is still over 3 m up, out of reach of the 1.5 m ray.
TEST_F(NpcWorld, an_npc_in_the_air_falls_until_the_ground_ray_finds_ground) {
    Build();
    auto* npc = Pools().InitCharacter({0, 5, 0});
    auto& brain = Control(npc);
    RunFor(0.6f);
    EXPECT_FALSE(brain.rigidbody->IsKinematic()) << "nothing within 1.5 m below";
    EXPECT_LT(npc->GetTransform().Position().y, 5.f) << "it falls";
    RunFor(2.f);
    EXPECT_TRUE(brain.rigidbody->IsKinematic()) << "landed at " << npc->GetTransform().Position().y;
    EXPECT_NEAR(npc->GetTransform().Position().y, 0.f, 0.1f);
}

// The box is 1 m high around y = 3, so its top is at 3.5, where the feet must stop. The floor is
// then 3.5 m below, beyond the 1.5 m ground ray, and cannot be what holds the body. Up to 0.5 s
// until the first check plus about 0.55 s to fall 1.5 m fits inside the 1.3 s run.
TEST_F(NpcWorld, touching_a_bullet_layer_freezes_the_body) {
    Build();
    auto& bullet = engine().ActiveScene().CreateEntity("Bullet");
    bullet.SetLayer(kBullet);
    bullet.GetTransform().SetPosition({0, 3, 0});
    bullet.AddComponent<platform::BoxCollider>().SetSize({2, 1, 2});
    auto* npc = Pools().InitCharacter({0, 5, 0});
    auto& brain = Control(npc);
    RunFor(1.3f);
    EXPECT_TRUE(brain.rigidbody->IsKinematic());
    EXPECT_EQ(brain.rigidbody->Velocity(), Vector3(0));
    EXPECT_NEAR(npc->GetTransform().Position().y, 3.5f, 0.1f) << "held on the bullet";
}

TEST_F(NpcWorld, the_chase_music_rises_only_while_a_fighter_can_reach_the_player) {
    Build(PlayerAt(Vector3(kIslandX, 0, 0)));
    auto& music = engine().ActiveScene().CreateEntity("Sound");
    auto& sfx = music.AddComponent<SFXManager>();
    sfx.audioSourceUI = &music.AddComponent<platform::AudioSource>();
    // Starts from silence, so that any rise in volume is the chase's doing.
    sfx.audioSourceUI->SetVolume(0);
    Pools().InitCharacter({0, 0, 0});
    Frames(1);
    Pools().InitNPCAttack(true);
    Thinks(2);
    EXPECT_EQ(sfx.audioSourceUI->Volume(), 0) << "the player is on the island";

    // Nothing but the player's position changes here. The fight is already on, so the rise after
    // one think comes from the player now being within reach.
    Solvane::Frontline::Character::ins->GetTransform().SetPosition({10, 0, 0});
    Thinks(1);
    EXPECT_EQ(sfx.audioSourceUI->Volume(), SFXManager::kChaseVolume);
}

}  // namespace

namespace {

using namespace npc_test;

// The ally has 1000 health to outlast the blows and an attack of 0 so that it does the enemy no
// harm; the enemy's speed of 0 keeps it from closing the distance itself.
TEST_F(NpcWorld, a_striking_npc_hits_its_opponent_in_range_once_per_attack_rate) {
    WorldOptions options;
    options.ally.health = 1000;
    options.ally.attack = 0;
    options.enemy.speed = 0;
    Build(options);
    auto* enemy = Pools().InitCharacter({0, 0, 0});
    auto* ally = Pools().InitAlly({1.5f, 0, 0});
    Frames(1);
    // The figures below rest on these two values: each blow takes 10, and blows are 0.5 s apart.
    // At 0.45 s after the first the ally still has 990, and at 0.55 s it has 980.
    ASSERT_EQ(Control(enemy).character_Data->attack, 10);
    ASSERT_EQ(Control(enemy).character_Data->attack_rate, 0.5f);
    Pools().InitNPCAttack(true);
    Thinks(1);
    ASSERT_EQ(Control(enemy).stateNPC, StateNPC::attack) << "1.5 m is inside the 2 m range";
    EXPECT_EQ(Control(ally).health, 990) << "the first blow lands at once";
    RunFor(0.45f);
    EXPECT_EQ(Control(ally).health, 990);
    RunFor(0.1f);
    EXPECT_EQ(Control(ally).health, 980) << "the next one half a second later";

    // Out of range the flag stays set but no blow lands; the enemy cannot walk (speed 0).
    ally->GetTransform().SetPosition({6, 0, 0});
    // A full second leaves time for two more blows at this rate, so an unchanged 980 shows that
    // distance is what stops them.
    RunFor(1.f);
    EXPECT_TRUE(Control(enemy).npc_Attack->isAttack);
    EXPECT_EQ(Control(ally).health, 980);
}

}  // namespace
