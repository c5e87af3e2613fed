// The fight button: shown while a spawned enemy or nextbot stands waiting; the fight command it
// sends reaches every active NPC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/flow/IsFightCanvas.h"
#include "npc/NPC_Charater_Control.h"
#include "spawn/PoolingManager.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Events;

// Decides which of the pooling manager's three lists an NPC joins. Build tests for enemy and
// nextbot and sends what is left to the ally list, so a further value added here would land among
// the allies unless that choice is extended.
enum class Side { enemy, nextbot, ally };

// An inactive NPC stands for an instance resting in its pool, while fighting becomes the
// controller's isAttack flag.
struct Npc {
    Side side;
    bool active;
    bool fighting;
};

struct FightCase {
    const char* name;
    std::vector<Npc> npcs;
    bool buttonShown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FightCase for failure messages to show the case name.
void PrintTo(const FightCase& c, std::ostream* os) {
    *os << c.name;
}

class FightCanvasTest : public testing_support::EngineFixture {
  protected:
    // One kind per side; each NPC is an instance already placed in the scene, so the pooling
    // manager lines the controllers up on creation.
    void Build(const std::vector<Npc>& npcs) {
        // The list is copied into the builder, because the engine keeps the function and may run
        // it after the caller's vector has gone.
        engine().RegisterScene("Game_1", [npcs](platform::Scene& s) {
            auto& pools = s.CreateEntity("Pools").AddComponent<PoolingManager>();
            // Each list needs its one entry before the loop below indexes list[0].
            pools.dataPoolings.resize(1);
            pools.dataPoolingNextBox.resize(1);
            pools.dataPoolingAlly.resize(1);
            for (const Npc& n : npcs) {
                auto& e = s.CreateEntity("NPC");
                // Held still: a thinking NPC would clear or change the flag this test sets.
                auto& control = e.AddComponent<NPC_Charater_Control>();
                control.isAttack = n.fighting;
                control.SetEnabled(false);
                e.SetActive(n.active);
                auto& list = n.side == Side::enemy     ? pools.dataPoolings
                             : n.side == Side::nextbot ? pools.dataPoolingNextBox
                                                       : pools.dataPoolingAlly;
                list[0].npcPool.push_back(&e);
            }
            auto& canvas = s.CreateEntity("Canvas");
            auto& button = canvas.CreateChild("Fight");
            // Starts hidden, so a visible button later can come only from the canvas's own check.
            button.SetActive(false);
            canvas.AddComponent<IsFightCanvas>().fightButton = &button;
        });
        // A failed ASSERT leaves Build but not the test that called it.
        ASSERT_TRUE(engine().LoadSceneNow("Game_1"));
    }

    bool ButtonShown() { return IsFightCanvas::ins->fightButton->ActiveSelf(); }
    // Inactive instances are collected too, and the order is that of AllEntities. The command test
    // below relies on both when it indexes the result by the order in which it listed its NPCs.
    std::vector<NPC_Charater_Control*> Controls() {
        std::vector<NPC_Charater_Control*> out;
        for (auto* e : engine().ActiveScene().AllEntities())
            if (auto* c = e->GetComponent<NPC_Charater_Control>()) out.push_back(c);
        return out;
    }
};

class FightButtonTest : public FightCanvasTest, public testing::WithParamInterface<FightCase> {};

TEST_P(FightButtonTest, shows_exactly_while_an_active_enemy_or_nextbot_waits) {
    Build(GetParam().npcs);
    // Four frames of 0.05 s end at 0.2 s, short of the first check; two more reach 0.3 s and pass
    // it.
    RunFor(0.2f, 0.05f);
    EXPECT_FALSE(ButtonShown()) << "the first check comes after a quarter second";
    RunFor(0.1f, 0.05f);
    EXPECT_EQ(ButtonShown(), GetParam().buttonShown);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, FightButtonTest,
    testing::Values(FightCase{"nothing_spawned", {}, false},
                    FightCase{"an_idle_enemy", {{Side::enemy, true, false}}, true},
                    FightCase{"an_idle_nextbot", {{Side::nextbot, true, false}}, true},
                    FightCase{"idle_allies_alone",
                              {{Side::ally, true, false}, {Side::ally, true, false}},
                              false},
                    FightCase{"every_enemy_already_fighting",
                              {{Side::enemy, true, true}, {Side::nextbot, true, true}},
                              false},
                    FightCase{"one_fighting_one_waiting",
                              {{Side::enemy, true, true}, {Side::nextbot, true, false}},
                              true},
                    FightCase{"the_waiting_enemy_is_back_in_its_pool",
                              {{Side::enemy, false, false}, {Side::enemy, true, true}},
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightCanvasTest, the_fight_command_reaches_every_active_npc_and_hides_the_button) {
    Build({{Side::enemy, true, false}, {Side::ally, true, false}, {Side::nextbot, false, false}});
    RunFor(0.3f, 0.05f);
    ASSERT_TRUE(ButtonShown());

    PoolingManager::ins->InitNPCAttack(/*isbutton=*/true);
    EXPECT_EQ(Events(), std::vector<std::string>{"BUTTON_FIGHT"});
    const auto controls = Controls();
    // Fatal on purpose, since the indexing below needs three elements.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_TRUE(controls[0]->isAttack);
    EXPECT_TRUE(controls[1]->isAttack) << "allies are told too";
    EXPECT_FALSE(controls[2]->isAttack) << "an instance in its pool is left alone";
    RunFor(0.3f, 0.05f);
    // The nextbot still has isAttack false here, but being inactive it does not count as waiting.
    EXPECT_FALSE(ButtonShown());

    PoolingManager::ins->InitNPCAttack(/*isbutton=*/false);  // a hit, not the button
    // The count stays at one, so a command that does not come from the button logs no event.
    EXPECT_EQ(Events().size(), 1u);
}

}  // namespace
