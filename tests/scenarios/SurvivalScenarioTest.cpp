// The survival arena as it is built: round 1 brings five nextbots in at the spawn points, the
// player's kills end it under the banner, and round 2 follows three seconds later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LivePoolNpcs.h"
#include "ScenarioFixture.h"
#include "core/flow/Dead_Live_Player.h"
#include "core/vocabulary/Enums.h"
#include "modes/ManagerSurvival.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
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
    // The nextbots (or enemies) of the pools that are out and alive.
    static std::vector<NPC_Charater_Control*> LiveNextbots(bool enemies = false) {
        const PoolingManager& pools = *PoolingManager::ins;
        return scenarios::LiveNpcs(enemies ? pools.dataPoolings : pools.dataPoolingNextBox);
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

// The revive pressed a moment after an enemy of round 5 fell: the round starts over and hands
// the same instances out again while the dead one's return is still pending; the return takes
// none of them and the four kills end the round.
TEST_F(SurvivalScenario, ARevivePressedJustAfterAKillInRoundFiveStillLetsTheRoundEnd) {
    // No rewarded ad fills, so the round goes on at once: the map is cleared and the round
    // started over at the press, before any ad.
    platform::Settings::Current().SetFloat("services.ads.rewarded.fill", 0);
    ManagerSurvival& survival = *ManagerSurvival::ins;
    // One enemy kind, so that the round's new spawns are the fallen ones' instances.
    PoolingManager::ins->dataPoolings.resize(1);
    Frames(1);
    survival.round_ = 5;
    survival.index_nextBox = 0;  // as round 4 ends
    survival.Init_Round_Game();
    RunFor(4 * 0.2f + 0.1f);
    auto enemies = LiveNextbots(/*enemies=*/true);
    ASSERT_EQ(enemies.size(), 4u);
    enemies[1]->HitHealth(1e6f, false);

    RunFor(0.3f);
    Find("Revive Point").GetComponent<Dead_Live_Player>()->Init_Live_Player(true);
    EXPECT_EQ(Banner(), "ROUND 5");
    ASSERT_EQ(platform::Time::TimeScale(), 1.f) << "no rewarded ad to wait for";
    RunFor(4 * 0.2f + 0.1f);
    RunFor(0.5f);  // past the pending return
    enemies = LiveNextbots(/*enemies=*/true);
    ASSERT_EQ(enemies.size(), 4u) << "the pending return took a new enemy";
    for (NPC_Charater_Control* enemy : enemies) enemy->HitHealth(1e6f, false);
    EXPECT_EQ(Banner(), "FINISH ROUND");
    RunFor(3.1f);
    EXPECT_EQ(survival.round_, 6);
}

}  // namespace
