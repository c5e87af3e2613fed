// The survival arena as it is built: round 1 brings five nextbots in at the spawn points, the
// player's kills end it under the banner, and round 2 follows three seconds later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "core/vocabulary/Enums.h"
#include "modes/ManagerSurvival.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

class SurvivalScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_4"));  // no ad offer stops the rounds
        ASSERT_TRUE(ManagerSurvival::ins);
        ASSERT_TRUE(PoolingManager::ins);
    }
    // The nextbots of the pools that are out and alive.
    static std::vector<NPC_Charater_Control*> LiveNextbots() {
        std::vector<NPC_Charater_Control*> out;
        for (const DataPooling& kind : PoolingManager::ins->dataPoolingNextBox)
            for (const auto& npc : kind.npcPool)
                if (npc && npc->ActiveSelf()) {
                    auto* control = npc->GetComponent<NPC_Charater_Control>();
                    if (control->stateNPC != StateNPC::die) out.push_back(control);
                }
        return out;
    }
    std::string Banner() { return Find("Round Banner").GetComponentInChildren<Text>()->text; }
};

TEST_F(SurvivalScenario, FiveNextbotsComeInKilledTheyEndRoundOneAndRoundTwoFollows) {
    ManagerSurvival& survival = *ManagerSurvival::ins;
    ASSERT_GE(survival.pos_Spawn.size(), 4u) << "spawn points spread over the arena";
    Frames(1);
    EXPECT_TRUE(Shown("Round Banner"));
    EXPECT_EQ(Banner(), "ROUND 1");

    RunFor(5 * 0.2f + 0.1f);  // five spawns, before the fight command
    const auto bots = LiveNextbots();
    ASSERT_EQ(bots.size(), 5u);
    for (const NPC_Charater_Control* bot : bots) {
        const Vector3 at = bot->GetTransform().Position();
        const bool onPoint = std::any_of(survival.pos_Spawn.begin(), survival.pos_Spawn.end(),
                                         [&](const auto& point) {
                                             const Vector3 d = point->Position() - at;
                                             return d.x * d.x + d.z * d.z < 0.25f;
                                         });
        EXPECT_TRUE(onPoint) << "a nextbot off every spawn point";
    }
    EXPECT_EQ(survival.index_nextBox, 5);

    // The player's gun brings each one down.
    for (NPC_Charater_Control* bot : bots) bot->HitHealth(1e6f, false);
    EXPECT_EQ(Banner(), "FINISH ROUND");
    RunFor(2.9f);
    EXPECT_EQ(survival.round_, 1);
    RunFor(0.2f);
    EXPECT_EQ(survival.round_, 2);
    EXPECT_EQ(Banner(), "ROUND 2");

    const auto events = AnalyticsEvents();
    const auto first = std::find(events.begin(), events.end(), "SURVIVAL_WAVE_1");
    ASSERT_NE(first, events.end());
    EXPECT_NE(std::find(first, events.end(), "SURVIVAL_WAVE_2"), events.end());
}

}  // namespace
