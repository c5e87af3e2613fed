// The spawn road on a sandbox map, as a player drives it: the crosshair's spawn button and the
// spawn menu place three enemies and two allies, the fight button starts them, and a minute of
// play later every one is either fighting on or lies where it fell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/ui/SpawnMenu.h"
#include "core/vocabulary/Enums.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;
using content::scenes::kSpawnButton;
using content::scenes::kSpawnKey;
using content::ui::kSpawnMenuButton;
using content::ui::kSpawnMenuClose;
using content::ui::kSpawnMenuTabs;

class SpawnFightScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));  // no ad offer stops the minute of play
        ASSERT_TRUE(PoolingManager::ins);
        pooling = PoolingManager::ins.Get();
        Frames(5);  // the player settles on the deck
    }

    // Chooses the kind through the spawn menu's tab, as a player taps them, and closes the
    // menu again.
    void Choose(int tab, const DataPooling& kind) {
        std::string label = kind.Name;
        for (char& ch : label) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        Tap(kSpawnMenuButton);
        Tap(kSpawnMenuTabs[std::size_t(tab)]);
        Tap(content::ui::kSpawnMenuItem + label);
        Tap(kSpawnMenuClose);
    }
    // A point on the deck ahead of the player, right metres to its side.
    Vector3 Ahead(float metres, float right) {
        const Transform& player = Find("Player").GetTransform();
        return player.Position() + player.Forward() * metres + player.Right() * right;
    }
    static int Count(const std::vector<std::string>& events, const std::string& name) {
        return int(std::count(events.begin(), events.end(), name));
    }

    PoolingManager* pooling = nullptr;
};

TEST_F(SpawnFightScenario, ThreeEnemiesAndTwoAlliesFightAMinuteByTheRulesOfASandbox) {
    // Every kind of every side has its record and template.
    ASSERT_EQ(pooling->dataPoolings.size(), 4u);
    ASSERT_EQ(pooling->dataPoolingNextBox.size(), 4u);
    ASSERT_EQ(pooling->dataPoolingAlly.size(), 3u);
    for (const auto* list :
         {&pooling->dataPoolings, &pooling->dataPoolingNextBox, &pooling->dataPoolingAlly})
        for (const DataPooling& kind : *list)
            EXPECT_TRUE(kind.npc_data && kind.npc_data->npc) << kind.Name;

    // The crosshair rests on the deck: the spawn button is up and its key places the first
    // enemy where the crosshair points.
    ASSERT_TRUE(Shown(kSpawnButton));
    EXPECT_EQ(pooling->stateSpawn, StateSpawn::npc);
    EXPECT_EQ(pooling->id_data, 0);
    const Transform& eye = Find("Main Camera").GetTransform();
    const Vector3 from = eye.Position(), along = eye.Forward();
    // The framework traces each of its sounds as an error-level line with the clip's name.
    ExpectError("spawn_place_1");
    Key(kSpawnKey);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "spawn_place_1")) << "no placement sound";
    ASSERT_EQ(pooling->npcpool.size(), 1u);
    const Vector3 placed = pooling->npcpool[0]->GetTransform().Position();
    const Vector3 offLine = (placed - from) - along * math::Dot(placed - from, along);
    EXPECT_LT(math::Magnitude(offLine), 0.6f) << "placed off the crosshair's ray";

    // The menu chooses two more enemy kinds (the free ones past the locked second), then an
    // ally kind.
    ASSERT_EQ(pooling->dataPoolings[1].npc_data->stateAds, StateAds::ads);
    ASSERT_NE(pooling->dataPoolings[2].npc_data->stateAds, StateAds::ads);
    ASSERT_NE(pooling->dataPoolings[3].npc_data->stateAds, StateAds::ads);
    ASSERT_NE(pooling->dataPoolingAlly[0].npc_data->stateAds, StateAds::ads);
    Choose(0, pooling->dataPoolings[2]);
    EXPECT_EQ(pooling->id_data, 2);
    pooling->Init(Ahead(9, -3));
    Choose(0, pooling->dataPoolings[3]);
    pooling->Init(Ahead(9, 3));
    Choose(2, pooling->dataPoolingAlly[0]);
    EXPECT_EQ(pooling->stateSpawn, StateSpawn::ally);
    EXPECT_EQ(pooling->id_data, 0);
    pooling->Init(Ahead(4, -1.5f));
    pooling->Init(Ahead(4, 1.5f));

    ASSERT_EQ(pooling->npcpool.size(), 3u);
    ASSERT_EQ(pooling->allypool.size(), 2u);
    EXPECT_TRUE(pooling->nextboxpool.empty());
    for (std::size_t k : {0, 2, 3})
        EXPECT_EQ(pooling->dataPoolings[k].npcPool.size(), 1u) << "one of each enemy kind";

    std::vector<NPC_Charater_Control*> enemies, allies;
    for (const auto& e : pooling->npcpool)
        enemies.push_back(e->GetComponent<NPC_Charater_Control>());
    for (const auto& e : pooling->allypool)
        allies.push_back(e->GetComponent<NPC_Charater_Control>());
    for (auto* npc : enemies) ASSERT_TRUE(npc);
    for (auto* npc : allies) ASSERT_TRUE(npc);

    // They stand idle until told to fight; the fight button comes up for them.
    RunFor(0.5f);
    for (auto* npc : enemies) EXPECT_EQ(npc->stateNPC, StateNPC::idle);
    ASSERT_TRUE(Shown("Fight Button"));
    Tap("Fight Button");
    for (auto* list : {&enemies, &allies})
        for (auto* npc : *list) EXPECT_TRUE(npc->isAttack);
    RunFor(0.3f);
    EXPECT_FALSE(Shown("Fight Button")) << "hidden once every NPC fights";

    RunFor(60.f);

    auto dead = [](const NPC_Charater_Control* npc) { return npc->stateNPC == StateNPC::die; };
    const auto deadEnemies = std::count_if(enemies.begin(), enemies.end(), dead);
    const auto deadAllies = std::count_if(allies.begin(), allies.end(), dead);
    EXPECT_GT(deadEnemies + deadAllies, 0) << "a minute of fighting killed no one";
    for (auto* list : {&enemies, &allies})
        for (auto* npc : *list) {
            // On a sandbox map a corpse stays where it fell: nothing went back to the pool.
            EXPECT_TRUE(npc->GetEntity().ActiveSelf()) << npc->GetEntity().Name();
            EXPECT_EQ(dead(npc), npc->health <= 0) << npc->GetEntity().Name();
        }
    const Transform& player = Find("Player").GetTransform();
    for (auto* npc : enemies) {
        if (dead(npc)) continue;
        // A living enemy fights on: against a living ally, or the player once none is left.
        ASSERT_TRUE(npc->AttackTarget()) << npc->GetEntity().Name();
        if (deadAllies == 2) {
            EXPECT_EQ(npc->AttackTarget().Get(), &player);
        }
        // Unless they killed the player: then every enemy stands frozen.
        if (player.GetEntity().ActiveSelf()) {
            EXPECT_NE(npc->stateNPC, StateNPC::idle);
        } else {
            EXPECT_EQ(npc->stateNPC, StateNPC::idle);
        }
    }
    for (auto* npc : allies) {
        if (!dead(npc) && deadEnemies == 3) {
            EXPECT_EQ(npc->stateNPC, StateNPC::idle) << "no enemy left to fight";
        }
    }

    // The spawn gun's and the fight button's events, once per use and in order; the hits
    // that restarted the fight are not reported as button presses.
    const auto events = AnalyticsEvents();
    EXPECT_EQ(Count(events, "SPAWNGUN_USE_ENEMY"), 3);
    EXPECT_EQ(Count(events, "SPAWNGUN_USE_ALLY"), 2);
    EXPECT_EQ(Count(events, "SPAWNGUN_USE_NEXTBOT"), 0);
    EXPECT_EQ(Count(events, "BUTTON_FIGHT"), 1);
    const auto at = [&](const std::string& name) {
        return std::find(events.rbegin(), events.rend(), name).base() - events.begin();
    };
    EXPECT_LT(at("SPAWNGUN_USE_ENEMY"), at("SPAWNGUN_USE_ALLY"));
    EXPECT_LT(at("SPAWNGUN_USE_ALLY"), at("BUTTON_FIGHT"));
    // Any error logged on the way fails the test (the fixture's check).
}

}  // namespace
