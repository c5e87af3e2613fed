// The tool gun's effects on an NPC: which shot does what, the half-second guard that
// levitation and immortality share, the tumble, the size steps and their limits, infection
// with its layers, side lists and visual, what a pool reuse resets, and the kill, raise and
// remove shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"
#include "npc/ReSurection.h"
#include "platform/core/Time.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Vector3;

// Fires the tool gun at one placed NPC and reads back what changed on it, on its brain and in the
// pool's lists. Each test builds a world, calls Place, which also runs the NPC's first frame, and
// then shoots through Set_Tool with a number or calls an effect on Npc_Tool_Control directly.
// Tables cover single shots, the guard, sizes, infection and reuse; the other tests follow longer
// sequences. Levitation and immortality share a guard counted in game time, so a test that needs a
// second toggle must let half a second pass first.
constexpr int kLevitation = static_cast<int>(State_Bullet::tool_levitation);
constexpr int kImmortality = static_cast<int>(State_Bullet::tool_immortality);

class ToolWorld : public NpcWorld {
  protected:
    // Places an NPC of side at the origin with the tool effects and an infection visual (a
    // child with a grandchild, shown so the first frame must hide it), scaled as given before
    // its first frame, and runs that frame.
    Entity* Place(TitleNpc side, Vector3 scale = Vector3(1)) {
        Entity* npc = side == TitleNpc::nextbox    ? Pools().InitNextBox({0, 0, 0})
                      : side == TitleNpc::alliance ? Pools().InitAlly({0, 0, 0})
                                                   : Pools().InitCharacter({0, 0, 0});
        Entity& fx = npc->CreateChild("Electricity");
        fx.CreateChild("Arc");
        npc->AddComponent<Npc_Tool_Control>().fx_Electricity = &fx;
        // Set before the first frame because the size limits are taken from the scale the NPC has
        // then.
        npc->GetTransform().SetLocalScale(scale);
        Frames(1);
        return npc;
    }
    static Npc_Tool_Control& Tools(Entity* npc) { return *npc->GetComponent<Npc_Tool_Control>(); }
    static bool Sparks(Entity* npc) { return Tools(npc).fx_Electricity->ActiveSelf(); }
    // Counts entries rather than just looking for one, so an NPC listed twice gives 2 and fails a
    // check for 1.
    static int Count(const PoolingManager::EntityList& list, Entity* npc) {
        return int(std::count(list.begin(), list.end(), platform::Ref<Entity>(npc)));
    }
};

// --- one shot of every value ------------------------------------------------------------------

struct ShotCase {
    const char* name;
    // Passed to Set_Tool as a plain number, so the table also fixes the numbering and can hold -1
    // and 11, outside the list.
    int value;
    // What an idle enemy of health 50 and scale 1 is like a frame after the shot.
    bool levitating = false;
    float scale = 1;
    TitleNpc side = TitleNpc::enemy;
    bool immortal = false;
    StateNPC state = StateNPC::idle;
    float health = 50;
    bool active = true;
};
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotTest : public ToolWorld, public testing::WithParamInterface<ShotCase> {};

// Every case checks all seven properties, so a shot that also touched something else would fail.
// The frame after the shot is needed for removal, which lands on the next frame.
TEST_P(ShotTest, a_tool_shot_applies_the_effect_of_its_value_and_nothing_else) {
    const ShotCase& c = GetParam();
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    Tools(npc).Set_Tool(c.value);
    Frames(1);
    EXPECT_EQ(Tools(npc).islevitation, c.levitating);
    EXPECT_FLOAT_EQ(npc->GetTransform().LocalScale().x, c.scale);
    EXPECT_EQ(brain.titleNpc, c.side);
    EXPECT_EQ(brain.isImmortality, c.immortal);
    EXPECT_EQ(brain.stateNPC, c.state);
    EXPECT_FLOAT_EQ(brain.health, c.health);
    EXPECT_EQ(npc->ActiveSelf(), c.active);
}

ShotCase Nothing(const char* name, int value) {
    return {name, value};
}
// Starts from the untouched NPC and lets change write only what the shot should alter.
ShotCase With(const char* name, int value, std::function<void(ShotCase&)> change) {
    ShotCase c{name, value};
    change(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShotTest,
    testing::Values(Nothing("below_the_list_does_nothing", -1), Nothing("a_bullet_does_nothing", 0),
                    Nothing("a_rocket_does_nothing", 1),
                    Nothing("the_orbital_strike_is_a_grenade_not_a_tool", 2),
                    With("levitation_lifts", 3, [](ShotCase& c) { c.levitating = true; }),
                    With("minus_shrinks", 4, [](ShotCase& c) { c.scale = 0.8f; }),
                    With("plus_grows", 5, [](ShotCase& c) { c.scale = 1.2f; }),
                    With("resurrection_stands_up_with_100", 6,
                         [](ShotCase& c) {
                             c.state = StateNPC::standup;
                             // A raise gives a flat 100, even though this NPC was placed with 50.
                             c.health = 100;
                         }),
                    With("virus_switches_sides", 7,
                         [](ShotCase& c) { c.side = TitleNpc::alliance; }),
                    With("removed_goes_back_to_the_pool", 8, [](ShotCase& c) { c.active = false; }),
                    With("immortality_protects", 9, [](ShotCase& c) { c.immortal = true; }),
                    With("death_strikes_1000", 10,
                         [](ShotCase& c) {
                             c.state = StateNPC::die;
                             // 50 - 1000 = -950: the strike does not stop at zero health.
                             c.health = -950;
                         }),
                    Nothing("above_the_list_does_nothing", 11)),
    [](const auto& info) { return std::string(info.param.name); });

// --- the shared guard -------------------------------------------------------------------------

struct GuardCase {
    const char* name;
    int first, second;
    float realGap;    ///< real seconds between the shots
    // The guard counts realGap * timeScale: 0.3 s at scale 2 is 0.6 s and passes, while 2 s at
    // scale 0 is 0 and does not.
    float timeScale;  ///< during the gap
    bool levitating, immortal;
};
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class GuardTest : public ToolWorld, public testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, levitation_and_immortality_share_half_a_second_of_game_time) {
    const GuardCase& c = GetParam();
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    Tools(npc).Set_Tool(c.first);
    platform::Time::SetTimeScale(c.timeScale);
    RunFor(c.realGap);
    Tools(npc).Set_Tool(c.second);
    EXPECT_EQ(Tools(npc).islevitation, c.levitating);
    EXPECT_EQ(Control(npc).isImmortality, c.immortal);
}

// A toggle that lands twice ends where it began, so false after two equal shots means the second
// one landed, and true means the guard dropped it. When the shots differ, only the first one's
// effect may show.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GuardTest,
    testing::Values(
        GuardCase{"two_levitations_within_the_guard_toggle_once", kLevitation, kLevitation, 0.4f, 1,
                  true, false},
        GuardCase{"a_levitation_after_the_guard_lands_again", kLevitation, kLevitation, 0.55f, 1,
                  false, false},
        GuardCase{"levitation_blocks_immortality", kLevitation, kImmortality, 0.4f, 1, true, false},
        GuardCase{"immortality_blocks_levitation", kImmortality, kLevitation, 0.4f, 1, false, true},
        GuardCase{"two_immortalities_after_the_guard_leave_it_mortal", kImmortality, kImmortality,
                  0.55f, 1, false, false},
        GuardCase{"at_double_speed_0_3_real_seconds_pass_the_guard", kLevitation, kLevitation, 0.3f,
                  2, false, false},
        GuardCase{"paused_the_guard_never_opens", kLevitation, kLevitation, 2.f, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- levitation -------------------------------------------------------------------------------

TEST_F(ToolWorld, a_levitating_npc_floats_a_metre_up_tumbling_with_its_brain_off) {
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    platform::Transform& t = npc->GetTransform();
    // Read before the lift, so the rise and the landing are both measured from the same height.
    const float floor = t.Position().y;
    Tools(npc).Levitation();
    EXPECT_FLOAT_EQ(t.Position().y, floor + 1);
    EXPECT_FALSE(brain.Enabled());
    EXPECT_FALSE(brain.animator->Enabled());
    EXPECT_FALSE(brain.rigidbody->UseGravity());

    // Each axis turns 5 to 10 degrees in a tenth of a second: about 8.7 to 17.3 degrees in all.
    // Six frames also outlast the guard, so the second shot below lands.
    for (int frame = 0; frame < 6; ++frame) {
        const auto before = t.Rotation();
        Frames(1, 0.1f);
        const float turned = platform::math::Angle(before, t.Rotation());
        // Equal turns about three perpendicular axes combine to about the square root of 3 times
        // one of them: 5 degrees gives 8.66 and 10 gives 17.32. The limits are slightly wider
        // because turns made one after another do not add up exactly.
        EXPECT_GT(turned, 8.4f);
        EXPECT_LT(turned, 17.6f);
    }
    EXPECT_FLOAT_EQ(t.Position().y, floor + 1) << "no gravity pulls it down";

    Tools(npc).Levitation();
    EXPECT_FLOAT_EQ(t.Position().y, floor);
    EXPECT_TRUE(brain.Enabled());
    EXPECT_TRUE(brain.animator->Enabled());
    EXPECT_TRUE(brain.rigidbody->UseGravity());
    const auto settled = t.Rotation();
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(platform::math::Angle(settled, t.Rotation()), 0) << "the tumble stopped";
}

// --- size -------------------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    Vector3 first;      ///< local scale on the first frame
    const char* shots;  ///< '-' shrink, '+' grow
    float expected;     ///< every axis afterwards
};
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class SizeTest : public ToolWorld, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeTest, size_steps_are_uniform_and_stop_short_of_half_and_one_and_a_half) {
    const SizeCase& c = GetParam();
    Build();
    Entity* npc = Place(TitleNpc::enemy, c.first);
    // The shots follow each other without a frame, so size steps land at once and are not held
    // back by the half-second guard.
    for (const char* s = c.shots; *s; ++s)
        Tools(npc).Set_Tool(
            int(*s == '-' ? State_Bullet::tool_minusScale : State_Bullet::tool_plusScale));
    const Vector3 scale = npc->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, c.expected, 1e-5f);
    EXPECT_NEAR(scale.y, c.expected, 1e-5f);
    EXPECT_NEAR(scale.z, c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SizeTest,
    testing::Values(SizeCase{"four_shrinks_stop_at_0_512", Vector3(1), "----", 0.512f},
                    SizeCase{"three_grows_stop_at_1_44", Vector3(1), "+++", 1.44f},
                    SizeCase{"shrink_then_grow", Vector3(1), "-+", 0.96f},
                    SizeCase{"from_the_limit_one_grow_comes_back", Vector3(1), "-----+", 0.6144f},
                    SizeCase{"the_lower_limit_follows_the_first_size", Vector3(2), "-----", 1.024f},
                    SizeCase{"the_upper_limit_follows_the_first_size", Vector3(2), "+++", 2.88f},
                    SizeCase{"an_uneven_npc_shrinks_to_a_cube", {1, 2, 0.5f}, "-", 0.8f},
                    SizeCase{"an_uneven_npc_grows_to_a_cube", {1, 2, 0.5f}, "+", 1.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// --- infection --------------------------------------------------------------------------------

struct VirusCase {
    const char* name;
    TitleNpc placed;
    int shots;
    TitleNpc side;
    int layer;  ///< of the NPC and every descendant; -1: left as the template made it
    int inEnemies, inAllies;
    bool sparks;
};
void PrintTo(const VirusCase& c, std::ostream* os) {
    *os << c.name;
}

class VirusTest : public ToolWorld, public testing::WithParamInterface<VirusCase> {};

// Walks the whole subtree, so the grandchild made by Place is checked too; the name in the message
// tells which entity has the wrong layer.
void ExpectLayer(platform::Transform& t, int layer) {
    EXPECT_EQ(t.GetEntity().Layer(), layer) << t.GetEntity().Name();
    for (platform::Transform* child : t.Children()) ExpectLayer(*child, layer);
}

TEST_P(VirusTest, a_virus_switches_side_layers_list_and_visual_and_a_second_undoes_it) {
    const VirusCase& c = GetParam();
    Build();
    Entity* npc = Place(c.placed);
    EXPECT_FALSE(Sparks(npc)) << "hidden on the first frame";
    const int nextbots = int(Pools().nextboxpool.size());
    // No time passes between the shots, so a second virus takes effect at once, unlike a second
    // levitation.
    for (int i = 0; i < c.shots; ++i) Tools(npc).Set_Tool(int(State_Bullet::tool_virus));
    EXPECT_EQ(Control(npc).titleNpc, c.side);
    if (c.layer >= 0) ExpectLayer(npc->GetTransform(), c.layer);
    EXPECT_EQ(Count(Pools().npcpool, npc), c.inEnemies);
    EXPECT_EQ(Count(Pools().allypool, npc), c.inAllies);
    EXPECT_EQ(int(Pools().nextboxpool.size()), nextbots);
    EXPECT_EQ(Sparks(npc), c.sparks);
}

// The visual shows that the NPC is away from the side it was placed on, not which side it is on:
// an ally turned enemy sparks too, and a second shot hides it again.
INSTANTIATE_TEST_SUITE_P(
    Sides, VirusTest,
    testing::Values(
        VirusCase{"an_enemy_turns_ally", TitleNpc::enemy, 1, TitleNpc::alliance, 11, 0, 1, true},
        VirusCase{"an_enemy_turns_back", TitleNpc::enemy, 2, TitleNpc::enemy, 7, 1, 0, false},
        VirusCase{"an_ally_turns_enemy", TitleNpc::alliance, 1, TitleNpc::enemy, 7, 1, 0, true},
        VirusCase{"an_ally_turns_back", TitleNpc::alliance, 2, TitleNpc::alliance, 11, 0, 1, false},
        VirusCase{"a_nextbot_is_immune", TitleNpc::nextbox, 1, TitleNpc::nextbox, -1, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a pool reuse -----------------------------------------------------------------------------

class ReuseTest : public ToolWorld, public testing::WithParamInterface<bool> {};

TEST_P(ReuseTest, a_reused_npc_keeps_size_and_levitation_unless_its_side_was_switched) {
    const bool switched = GetParam();
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& tools = Tools(npc);
    tools.MinusScale();
    tools.Levitation();
    // Size and levitation are changed in both runs; only the virus differs, so it alone accounts
    // for the reset.
    if (switched) tools.Virus();
    tools.Removed();
    Frames(1);
    ASSERT_FALSE(npc->ActiveSelf());

    // While infected the NPC is listed among the allies, yet InitCharacter must hand it out again
    // as an enemy, on layer 7 and in npcpool exactly once.
    ASSERT_EQ(Pools().InitCharacter({2, 0, 2}), npc) << "the pool reuses the removed one";
    EXPECT_EQ(Control(npc).titleNpc, TitleNpc::enemy);
    EXPECT_EQ(npc->Layer(), 7);
    EXPECT_EQ(Count(Pools().npcpool, npc), 1);
    EXPECT_EQ(Count(Pools().allypool, npc), 0);
    EXPECT_FALSE(Sparks(npc));
    EXPECT_FLOAT_EQ(npc->GetTransform().LocalScale().x, switched ? 1.f : 0.8f);
    EXPECT_EQ(tools.islevitation, !switched);
}

INSTANTIATE_TEST_SUITE_P(Side, ReuseTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "switched_resets" : "kept"; });

// --- kill, raise, remove ----------------------------------------------------------------------

TEST_F(ToolWorld, a_death_shot_spares_an_immortal_npc_and_kills_a_mortal_one_hiding_its_sparks) {
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    // The infection gives the death something visible to end: the sparks stay on as long as the
    // NPC survives.
    Tools(npc).Virus();
    ASSERT_TRUE(Sparks(npc));
    Tools(npc).Immortality();
    Tools(npc).Set_Tool(int(State_Bullet::tool_death));
    Thinks(1);
    EXPECT_FLOAT_EQ(brain.health, 50);
    EXPECT_NE(brain.stateNPC, StateNPC::die);
    EXPECT_TRUE(Sparks(npc));

    // Lets the shared guard open, so the next call ends the protection instead of being dropped.
    RunFor(0.5f);
    Tools(npc).Immortality();
    ASSERT_FALSE(brain.isImmortality);
    Tools(npc).Set_Tool(int(State_Bullet::tool_death));
    Thinks(1);
    EXPECT_EQ(brain.stateNPC, StateNPC::die);
    EXPECT_FALSE(Sparks(npc)) << "the die actions hide the infection";
}

TEST_F(ToolWorld, the_raise_hook_stands_a_living_npc_up_with_100_health) {
    WorldOptions tough;
    // After the hit of 30 the NPC has 250 - 30 = 220, so a result of 100 shows that the raise sets
    // the health and neither adds to it nor fills it up.
    tough.enemy.health = 250;
    Build(tough);
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    brain.HitHealth(30, false);
    auto& hook = npc->AddComponent<ReSurection>();
    // Wired before Init, which is called by hand here; state and health change within that call,
    // before any frame.
    hook._Control = &Tools(npc);
    hook.Init();
    EXPECT_EQ(brain.stateNPC, StateNPC::standup);
    EXPECT_FLOAT_EQ(brain.health, 100);
    Frames(1);
    EXPECT_TRUE(brain.animator->GetCurrentAnimatorStateInfo(0).IsName("Standup"));
}

TEST_F(ToolWorld, a_removed_npc_leaves_on_the_next_frame_even_while_levitating) {
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    Tools(npc).Levitation();  // its brain is off; the manager does the removing
    Tools(npc).Set_Tool(int(State_Bullet::tool_removed));
    EXPECT_TRUE(npc->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(npc->ActiveSelf());
}

// --- what a life from the pool starts with, and what a raise ends --------------------------------

TEST_F(ToolWorld, a_reused_npc_starts_mortal_and_its_first_toggle_is_not_guarded) {
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& tools = Tools(npc);
    tools.Immortality();  // the guard runs for 0.5 s from here
    tools.Removed();
    Frames(1);
    ASSERT_EQ(Pools().InitCharacter({2, 0, 2}), npc);
    EXPECT_FALSE(Control(npc).isImmortality) << "an immortal enemy could hold a round for good";
    // Only one frame has run since Immortality, less than the guard's 0.5 s, so this lands only if
    // the reuse cleared the guard.
    tools.Levitation();
    EXPECT_TRUE(tools.islevitation) << "the last life's guard is not this one's";
}

TEST_F(ToolWorld, an_npc_killed_while_getting_up_stays_dead) {
    Build();
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    brain.HitHealth(1e6f, false);
    Tools(npc).Set_Tool(int(State_Bullet::tool_resurection));
    // The stand-up is still under way after one second, so the next hit falls inside it.
    RunFor(1);
    ASSERT_EQ(brain.stateNPC, StateNPC::standup);
    brain.HitHealth(1e6f, false);
    // Ends 3 s after the raise; the survival test below finds a raised NPC idle after 2.5 s, so
    // the stand-up would be over by now.
    RunFor(2);
    EXPECT_EQ(brain.stateNPC, StateNPC::die) << "the stand-up's end does not raise it again";
    EXPECT_LE(brain.health, 0.f);
}

TEST_F(ToolWorld, a_survival_corpse_raised_before_its_return_lands_stays_and_gets_up) {
    WorldOptions options;
    options.map = Map::survival;  // without spawn points the rounds spawn nothing and warn
    Build(options);
    Entity* npc = Place(TitleNpc::enemy);
    auto& brain = Control(npc);
    brain.HitHealth(1e6f, false);
    RunFor(0.5f);  // the 1 s return is half way
    Tools(npc).ReSurection();
    // Ends 1.5 s after the kill, past the moment the corpse would have gone back.
    RunFor(1);
    EXPECT_TRUE(npc->ActiveSelf()) << "the return was for the corpse, not the raised NPC";
    RunFor(1.5f);
    EXPECT_EQ(brain.stateNPC, StateNPC::idle);
    // The raise gave 100; once the NPC is up and idle it is back at the 50 it was placed with.
    EXPECT_FLOAT_EQ(brain.health, 50);
}

}  // namespace
