// What each state does to the body at a think: agent, gravity, colliders, striking flag,
// animation and, for a ragdoll kind, which body shows. Every switch the state sets is turned the
// other way first, so a value that merely stayed put does not pass.
#include <gtest/gtest.h>

#include <optional>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;

// Drives one NPC of a ragdoll kind through a single think per table row and compares its
// components with that row. The test first sets each listed switch to the opposite of its expected
// value, then writes the state and health straight into the controller, runs the think and reads
// everything back. An empty optional skips both the flip and the check for that switch. Adding a
// state therefore means adding a row, not code.
struct Case {
    const char* name;
    StateNPC state;
    float health;
    std::optional<bool> agent, gravity, bodyCollider, reviveCollider, striking;
    const char* animation;  ///< nullptr: the state playing before is kept
    std::optional<bool> animator, ragdollShown;
    StateNPC after;  ///< the state left for the next think
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto U = std::nullopt;  // unchanged

class StateTableTest : public NpcWorld, public testing::WithParamInterface<Case> {};

TEST_P(StateTableTest, a_think_applies_the_state_row) {
    const Case& c = GetParam();
    WorldOptions options;
    // The template creates the animated and ragdoll bodies only for a ragdoll kind, and the flips
    // below dereference both.
    options.enemy.ragdoll = true;
    Build(options);
    auto* npc = Pools().InitCharacter({0, 0, 0});
    Frames(1);
    auto& brain = Control(npc);
    ASSERT_EQ(brain.stateRagdoll, StateRagdoll::ragdoll);
    ASSERT_TRUE(brain.ragdollObj);

    // Sets the opposite of the expected value: the idle row expects the agent off, so it is
    // switched on here and the think has to switch it off. An empty value calls nothing.
    auto flip = [](const std::optional<bool>& v, auto set) {
        if (v) set(!*v);
    };
    flip(c.agent, [&](bool b) { brain.navMesh->SetEnabled(b); });
    flip(c.gravity, [&](bool b) { brain.rigidbody->SetUseGravity(b); });
    flip(c.bodyCollider, [&](bool b) { brain.colliderNpc->SetEnabled(b); });
    flip(c.reviveCollider, [&](bool b) { brain.reviveCollider->SetEnabled(b); });
    flip(c.striking, [&](bool b) { brain.npc_Attack->isAttack = b; });
    // The two bodies are flipped as a pair, so exactly one of them shows before the think, as
    // afterwards.
    flip(c.ragdollShown, [&](bool b) {
        brain.ragdollObj->SetActive(b);
        brain.defaultObj->SetActive(!b);
    });
    // No row names this animation, so it marks "nothing new was played" for rows with a null
    // animation. It is started before the animator may be switched off by the next flip.
    brain.animator->Play("Standup");
    flip(c.animator, [&](bool b) { brain.animator->SetEnabled(b); });
    // State and health come last, after the switches are in place, and no frame runs between the
    // flips and the think.
    brain.stateNPC = c.state;
    brain.health = c.health;

    Thinks(1);
    if (c.agent) {
        EXPECT_EQ(brain.navMesh->Enabled(), *c.agent) << "agent";
    }
    if (c.gravity) {
        EXPECT_EQ(brain.rigidbody->UseGravity(), *c.gravity) << "gravity";
    }
    if (c.bodyCollider) {
        EXPECT_EQ(brain.colliderNpc->Enabled(), *c.bodyCollider) << "body";
    }
    if (c.reviveCollider) {
        EXPECT_EQ(brain.reviveCollider->Enabled(), *c.reviveCollider);
    }
    if (c.striking) {
        EXPECT_EQ(brain.npc_Attack->isAttack, *c.striking) << "striking flag";
    }
    if (c.animator) {
        EXPECT_EQ(brain.animator->Enabled(), *c.animator) << "animator";
    }
    if (c.ragdollShown) {
        EXPECT_EQ(brain.ragdollObj->ActiveSelf(), *c.ragdollShown) << "ragdoll body";
        EXPECT_EQ(brain.defaultObj->ActiveSelf(), !*c.ragdollShown) << "animated body";
    }
    // A null animation expects the one started before the think, which holds even in the drag row,
    // where the animator ends up disabled.
    EXPECT_TRUE(brain.animator->GetCurrentAnimatorStateInfo(0).IsName(c.animation ? c.animation
                                                                                  : "Standup"));
    EXPECT_EQ(brain.stateNPC, c.after);
}

// In the move and attack rows the body shows the state that was set while stateNPC already holds
// idle, the next one. The last two rows set health to 0: an idle NPC gets the same body values as
// the die row and ends in die, while one standing up stays in standup. Row names become test
// names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, StateTableTest,
    testing::Values(
        // name, state, health, agent, gravity, body, revive, striking, animation, animator,
        // ragdoll shown, state after
        Case{"idle_stands_still_on_its_animated_body", StateNPC::idle, 50, false, true, true, false,
             false, "Idle", true, false, StateNPC::idle},
        Case{"move_runs_on_the_agent", StateNPC::move, 50, true, true, true, U, U, "Run", true, U,
             StateNPC::idle},
        Case{"attack_strikes_with_the_animated_body", StateNPC::attack, 50, U, true, true, U, true,
             "Attack", true, false, StateNPC::idle},
        Case{"drag_hangs_on_the_ragdoll_without_gravity", StateNPC::drag, 50, false, false, false,
             U, U, nullptr, false, true, StateNPC::drag},
        Case{"die_falls_as_a_corpse_that_can_be_raised", StateNPC::die, 50, false, true, false,
             true, false, "Death", true, false, StateNPC::die},
        Case{"standup_changes_nothing", StateNPC::standup, 50, U, U, U, U, U, nullptr, U, U,
             StateNPC::standup},
        Case{"no_health_left_kills_an_idle_npc", StateNPC::idle, 0, false, true, false, true, false,
             "Death", true, false, StateNPC::die},
        Case{"no_health_left_does_not_stop_a_standup", StateNPC::standup, 0, U, U, U, U, U, nullptr,
             U, U, StateNPC::standup}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
