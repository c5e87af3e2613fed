// The statistics overlay of a map reads its figures from the engine and the map's pools.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "content/crowd/Crowd.h"
#include "content/ui/StatsOverlay.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"

namespace {

using content::ui::StatsOverlay;
using platform::KeyCode;
using scenarios::ScenarioFixture;

class StatsOverlayTest : public ScenarioFixture {
  protected:
    // Looked up afresh on each call, so a map must be open before the first one.
    StatsOverlay& Overlay() { return *Find("Game Canvas").GetComponent<StatsOverlay>(); }
};

TEST_F(StatsOverlayTest, CountsTheNpcsAliveOnEachSideAndTheEnginesTimes) {
    OpenMap("Game_1");
    // The return value is the sum of the counts asked for, 3 + 2 + 2 + 4 = 11, so a shortfall
    // stops the test here. Trooper and Scout make up the 5 enemies, Howler the 2 nextbots and
    // Paladin the 4 allies.
    ASSERT_EQ(
        content::crowd::PlaceCrowd(
            *PoolingManager::ins, {{"Trooper", 3}, {"Scout", 2}, {"Howler", 2}, {"Paladin", 4}}, 7),
        11);
    Frames(3);
    // No frame runs between this reading and the engine's timings below, so both describe the same
    // last frame and can be compared for exact equality.
    StatsOverlay::Figures f = Overlay().Read();
    EXPECT_EQ(f.enemies, 5);
    EXPECT_EQ(f.nextbots, 2);
    EXPECT_EQ(f.allies, 4);
    const platform::FrameTimings& t = engine().LastFrameTimings();
    EXPECT_GT(f.gameMs, 0);
    EXPECT_EQ(f.gameMs, t.game);
    EXPECT_EQ(f.physicsMs, engine().SystemMilliseconds<platform::PhysicsWorld>());
    EXPECT_EQ(f.navigationMs, engine().SystemMilliseconds<platform::NavigationSystem>());
    EXPECT_GT(f.navigationMs, 0) << "the agents of the crowd are stepped";
    EXPECT_GE(t.frame, t.game + f.physicsMs + f.navigationMs);
    EXPECT_GT(f.framesPerSecond, 0);

    // A dead one no longer counts; the others stay.
    PoolingManager::ins->allypool.front()->GetComponent<NPC_Charater_Control>()->stateNPC =
        StateNPC::die;
    // Read again with no frame in between: the count follows stateNPC itself, so 4 - 1 = 3 allies
    // at once.
    f = Overlay().Read();
    EXPECT_EQ(f.allies, 3);
    EXPECT_EQ(f.enemies, 5);
}

TEST_F(StatsOverlayTest, F3AndTheStatsButtonSwitchIt) {
    OpenMap("Game_1");
    EXPECT_FALSE(Overlay().Shown());
    Key(KeyCode::F3);
    ASSERT_TRUE(Overlay().Shown());
    EXPECT_NE(Overlay().text->GetText().find("FPS"), std::string::npos);
    EXPECT_NE(Overlay().text->GetText().find("0 enemies, 0 nextbots, 0 allies"), std::string::npos)
        << Overlay().text->GetText();
    Key(KeyCode::F3);
    EXPECT_FALSE(Overlay().Shown());
    Tap("Pause Button");
    // The second F3 left the overlay hidden, so this tap has to turn it on.
    Tap("Stats Button");
    EXPECT_TRUE(Overlay().Shown());
}

}  // namespace
