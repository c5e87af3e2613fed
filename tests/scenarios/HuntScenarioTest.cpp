// The hunt map as it opens: the town fills with eight enemies and three nextbots on its points,
// and for ten seconds of play they all keep moving through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "modes/ManagerHunt.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

class HuntScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_5"));  // no ad offer stops the ten seconds of play
        ASSERT_TRUE(ManagerHunt::ins);
        ASSERT_TRUE(PoolingManager::ins);
    }
};

TEST_F(HuntScenario, EightEnemiesAndThreeNextbotsWanderTheTown) {
    const ManagerHunt& hunt = *ManagerHunt::ins;
    const PoolingManager& pools = *PoolingManager::ins;
    // The scene's lists: points over the town, records valid where they are drawn, names.
    ASSERT_GE(hunt.pos.size(), 12u);
    ASSERT_GE(hunt.indexs.size(), 6u);
    for (std::size_t i = 0; i < hunt.indexs.size(); ++i) {
        EXPECT_LT(std::size_t(hunt.indexs[i]), pools.dataPoolings.size()) << "record " << i;
        if (i < 6) {
            EXPECT_LT(std::size_t(hunt.indexs[i]), pools.dataPoolingNextBox.size())
                << "record " << i << " is no nextbot kind";
        }
    }
    EXPECT_FALSE(hunt.nameNPC.empty());
    EXPECT_EQ(std::set<std::string>(hunt.nameNPC.begin(), hunt.nameNPC.end()).size(),
              hunt.nameNPC.size())
        << "a name tag would repeat";

    Frames(1);
    std::vector<Entity*> npcs;
    for (const auto& e : pools.npcpool) npcs.push_back(e.Get());
    ASSERT_EQ(npcs.size(), 8u);
    EXPECT_TRUE(pools.nextboxpool.empty());
    int nextbots = 0;
    for (const DataPooling& kind : pools.dataPoolingNextBox)
        for (const auto& e : kind.npcPool) {
            ASSERT_TRUE(e->ActiveSelf());
            npcs.push_back(e.Get());
            ++nextbots;
        }
    ASSERT_EQ(nextbots, 3);

    std::vector<Vector3> start;
    for (Entity* npc : npcs) {
        ASSERT_TRUE(npc->ActiveSelf());
        bool onPoint = false;
        for (const auto& p : hunt.pos)
            onPoint |= math::Distance(npc->GetTransform().Position(), p->Position()) < 0.01f;
        EXPECT_TRUE(onPoint) << npc->Name() << " spawned off the hunt points";
        start.push_back(npc->GetTransform().Position());
    }

    // How far each one got from its spawn at any second of the ten.
    std::vector<float> farthest(npcs.size(), 0.f);
    for (int second = 0; second < 10; ++second) {
        RunFor(1.f);
        for (std::size_t i = 0; i < npcs.size(); ++i) {
            const Vector3 now = npcs[i]->GetTransform().Position();
            farthest[i] = std::max(farthest[i], std::hypot(now.x - start[i].x, now.z - start[i].z));
        }
    }
    for (std::size_t i = 0; i < npcs.size(); ++i) {
        Entity* npc = npcs[i];
        EXPECT_TRUE(npc->ActiveSelf()) << npc->Name();
        const auto* brain = npc->GetComponent<NPC_Charater_Control>();
        ASSERT_TRUE(brain);
        EXPECT_EQ(brain->stateNPC, StateNPC::move) << npc->Name();
        // An enemy in the player's sight draws a new point at every think and only shuffles
        // about; a metre is still far more than standing.
        EXPECT_GT(farthest[i], 1.f) << npc->Name() << " never moved in ten seconds";
    }
}

}  // namespace
