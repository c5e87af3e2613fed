// On "Space Colonies" a player on the desktop plays with both toys in one go: an enemy placed
// ahead is grabbed by the drag key, lifted and swung by the mouse and thrown; it falls, stands
// up and, once the fight starts, comes for the player. The player walks to the ship and boards
// it; the enemy, its opponent out of reach, stands and waits. The player flies off, turns the
// view on the enemy, shoots it dead with the nose gun and leaves the ship. Every state the
// enemy goes through, every change of the screen and every event, in order; nothing logged as
// an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToyScenario.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Character.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "spawn/PoolingManager.h"
#include "tools/Drag_Object_Player.h"
#include "tools/Star_Ship_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

class ToysScenario : public scenarios::ToyScenario {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_2"));
        ASSERT_TRUE(Character::ins);
        // The pad by the start takes the player over to the ship's landing pad.
        const Vector3 pad = Find("Teleporter To Ship").GetTransform().Position();
        Character::ins->GetTransform().SetPosition(pad + Vector3(0, 0.2f, 0));
        Frames(5);
        ASSERT_TRUE(DragTool());
        // A gun box by the arrival has handed over a gun: back to the spawn gun, whose drag
        // tool the player wants.
        Tap("Spawn Gun Button");
        Frames(2);
    }
};

TEST_F(ToysScenario, AnEnemyThrownStandsAndFightsThenTheShipFliesShootsItAndLands) {
    const Transform& player = Find("Player").GetTransform();
    ASSERT_LT(math::Distance(player.Position(), Ship().GetTransform().Position()), 12.f)
        << "over by the ship";
    const float ground = player.Position().y;
    Entity* placed = PoolingManager::ins->InitCharacter(player.Position() + player.Forward() * 5.f);
    ASSERT_TRUE(placed);
    NPC_Charater_Control& enemy = *placed->GetComponent<NPC_Charater_Control>();
    RunFor(0.6f);
    ASSERT_EQ(DragTool()->Drag_Npc.Get(), &enemy) << "under the crosshair";

    // Grabbed, lifted, swung and thrown.
    ASSERT_TRUE(Grab());
    float top = ground;
    const Vector3 carry = LiftSwingAndThrow(Vector2(0, 30), Vector2(-60, 0), 6,
                                            [&] { top = placed->GetTransform().Position().y; });
    EXPECT_GT(top, ground + 2.f) << "lifted";
    EXPECT_GT(glm::length(carry), 3.f) << "swung fast";
    const Vector3 released = placed->GetTransform().Position();
    RunFor(0.2f);
    EXPECT_GT(glm::dot(placed->GetTransform().Position() - released, carry), 0.f)
        << "thrown, not dropped";
    RunFor(2.f);
    EXPECT_TRUE(enemy.rigidbody->IsKinematic()) << "down on the ground again";
    EXPECT_EQ(enemy.stateNPC, StateNPC::idle);

    // The fight: it comes for the player and strikes.
    const Player_Hp& hp = *Find("Player").GetComponent<Player_Hp>();
    const float full = hp.hp;
    ASSERT_TRUE(Shown("Fight Button"));
    Tap("Fight Button");
    RunFor(8.f);
    EXPECT_LT(hp.hp, full) << "it fights again";

    // Into the ship: the enemy waits where it stands.
    watched = &enemy;
    ASSERT_NO_FATAL_FAILURE(Board());
    const float seated = hp.hp;
    Star_Ship_Controller& ship = Ship();
    // Up and away for half a second along the view, then the view turned on the enemy.
    ship.rot_transform->SetRotation(
        math::LookRotation(math::Normalized(ship.rot_transform->Forward() + Vector3(0, 0.4f, 0))));
    const Vector3 start = ship.GetTransform().Position();
    const Vector3 view = ship.mainCamera->GetTransform().Forward();
    HoldKey(KeyCode::W, 30);
    EXPECT_GT(glm::dot(ship.GetTransform().Position() - start, view), 0.4f * ship.speed)
        << "flown along the view";
    ship.rb->SetVelocity(Vector3(0));
    Watch(2);
    // Bursts of half a second, the view kept on the enemy, until it falls (ten at most).
    for (int burst = 0; burst < 10 && enemy.stateNPC != StateNPC::die; ++burst) {
        AimShipAt(*placed);
        HoldShipFire(30);
    }
    EXPECT_EQ(enemy.stateNPC, StateNPC::die) << "shot dead from the ship";
    EXPECT_EQ(hp.hp, seated) << "never struck in the seat";
    Leave();
    EXPECT_EQ(Character::ins->GetTransform().Parent(), nullptr);

    std::vector<StateNPC> states;
    for (std::size_t i = 0; i < enemy.HistoryCount(); ++i) states.push_back(enemy.History(i).to);
    EXPECT_EQ(states, (std::vector<StateNPC>{StateNPC::drag, StateNPC::idle, StateNPC::move,
                                             StateNPC::attack, StateNPC::move, StateNPC::idle,
                                             StateNPC::die}))
        << "drag, idle, the chase and the strike, after the player to the door, the wait while "
           "it sits in the ship, the death";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"board button off", "flying on", "ship controls on",
                                        "on-foot controls off", "character off", "enemy dead on",
                                        "flying off", "ship controls off", "on-foot controls on",
                                        "character on", "board button on"}));
    std::vector<std::string> events = AnalyticsEvents();
    std::erase_if(events, [](const std::string& e) { return e.rfind("SPAWNGUN", 0) != 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"SPAWNGUN_USE_ENEMY", "SPAWNGUN_DRAG"}));
}

}  // namespace
