// The drag tool on the battleship as a player on the desktop drives it: an enemy placed on the
// deck ahead, grabbed by holding the drag key, lifted and swung by the mouse, thrown by letting
// go while swinging; it flies on, falls to the deck, stands and, when the fight starts, comes
// back to fight the player. Every state it goes through and every event, in order; nothing
// logged as an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "core/flow/Player_Hp.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "spawn/PoolingManager.h"
#include "spawn/PoolingObjectManager.h"
#include "tools/Drag_Object_Player.h"

namespace {

using namespace platform;

class DragScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        Frames(5);  // the player settles on the deck
        ASSERT_TRUE(Drag_Object_Player::Ins);
        tool = Drag_Object_Player::Ins.Get();
    }
    // The mouse moved by (x, y) pixels for one frame while it looks.
    void Mouse(float x, float y) {
        Input::InjectMouseMove(Vector2(-1), Vector2(x, y));
        Frames(1);
    }
    Drag_Object_Player* tool = nullptr;
};

TEST_F(DragScenario, AnEnemyDraggedAndThrownFallsStandsUpAndFightsAgain) {
    const Transform& player = Find("Player").GetTransform();
    const float deck = player.Position().y;
    Entity* placed = PoolingManager::ins->InitCharacter(player.Position() + player.Forward() * 5.f);
    ASSERT_TRUE(placed);
    NPC_Charater_Control& enemy = *placed->GetComponent<NPC_Charater_Control>();
    Rigidbody& body = *enemy.rigidbody;
    RunFor(0.6f);
    ASSERT_EQ(enemy.stateNPC, StateNPC::idle);
    EXPECT_TRUE(body.IsKinematic()) << "standing on the deck";
    EXPECT_EQ(tool->Drag_Npc.Get(), &enemy) << "under the crosshair";
    EXPECT_TRUE(Shown("Drag Joystick"));
    EXPECT_FALSE(Find("Drag Line").GetComponent<LineRenderer>()->Enabled());

    // The drag key grabs it: the drag hum, the line from the gun.
    Input::InjectKey(KeyCode::Z, true);
    Frames(1);
    ASSERT_TRUE(tool->isDrag);
    EXPECT_EQ(enemy.stateNPC, StateNPC::drag);
    Frames(1);
    EXPECT_TRUE(tool->audioSource->IsPlaying());
    EXPECT_TRUE(Find("Drag Line").GetComponent<LineRenderer>()->Enabled());

    // The mouse lifts it 2 m over the deck and more, then swings it to the right; let go while
    // swinging, it is thrown.
    for (int i = 0; i < 20; ++i) Mouse(0, 30);
    RunFor(0.5f);
    EXPECT_GT(placed->GetTransform().Position().y, deck + 2.f) << "lifted";
    for (int i = 0; i < 6; ++i) Mouse(60, 0);
    Input::InjectKey(KeyCode::Z, false);
    Input::InjectMouseMove(Vector2(-1), Vector2(60, 0));
    const Vector3 carry = tool->carryVelocity;
    Frames(1);
    EXPECT_FALSE(tool->isDrag);
    EXPECT_GT(glm::length(carry), 3.f) << "swung fast";
    EXPECT_EQ(enemy.stateNPC, StateNPC::idle);
    EXPECT_FALSE(body.IsKinematic());
    const Vector3 released = placed->GetTransform().Position();

    // It flies on the way it was swung and falls onto the deck.
    RunFor(0.2f);
    const Vector3 flying = placed->GetTransform().Position();
    EXPECT_GT(glm::dot(flying - released, carry), 0.f) << "thrown, not dropped";
    RunFor(2.f);
    EXPECT_TRUE(body.IsKinematic()) << "down on the deck again";
    EXPECT_LT(placed->GetTransform().Position().y, released.y);
    EXPECT_EQ(enemy.stateNPC, StateNPC::idle);
    EXPECT_TRUE(enemy.colliderNpc->Enabled()) << "standing in its own body again";

    // The fight: it comes for the player and strikes.
    const float hp = Find("Player").GetComponent<Player_Hp>()->hp;
    ASSERT_TRUE(Shown("Fight Button"));
    Tap("Fight Button");
    RunFor(8.f);
    EXPECT_LT(Find("Player").GetComponent<Player_Hp>()->hp, hp) << "it fights again";
    EXPECT_NEAR(placed->GetTransform().Position().y, deck, 0.3f) << "walking the deck";

    std::vector<StateNPC> states;
    for (std::size_t i = 0; i < enemy.HistoryCount(); ++i) states.push_back(enemy.History(i).to);
    const std::vector<StateNPC> expected = {StateNPC::drag, StateNPC::idle, StateNPC::move,
                                            StateNPC::attack};
    ASSERT_GE(states.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), states.begin()))
        << "drag, idle, then the chase and the strike";

    std::vector<std::string> events = AnalyticsEvents();
    std::erase_if(events, [](const std::string& e) { return e.rfind("SPAWNGUN", 0) != 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"SPAWNGUN_USE_ENEMY", "SPAWNGUN_DRAG"}));
}

TEST_F(DragScenario, ACrateFromTheObjectPoolIsCarriedAndFlungAcrossTheDeck) {
    const Transform& player = Find("Player").GetTransform();
    const float deck = player.Position().y;
    ASSERT_TRUE(PoolingObjectManager::ins);
    Transform* crate =
        PoolingObjectManager::ins->GetObject(player.Position() + player.Forward() * 4.f, 0);
    ASSERT_TRUE(crate);
    Rigidbody& body = *crate->GetEntity().GetComponent<Rigidbody>();
    RunFor(0.5f);
    // The mouse looks down at it.
    for (int i = 0; i < 40 && tool->Drag_Body.Get() != &body; ++i) Mouse(0, -10);
    ASSERT_EQ(tool->Drag_Body.Get(), &body) << "under the crosshair";
    EXPECT_TRUE(Shown("Drag Joystick"));

    Input::InjectKey(KeyCode::Z, true);
    Frames(1);
    ASSERT_TRUE(tool->isDrag);
    EXPECT_TRUE(body.IsKinematic()) << "held by the tool";
    for (int i = 0; i < 20; ++i) Mouse(0, 20);
    RunFor(0.5f);
    EXPECT_GT(crate->Position().y, deck + 1.f) << "lifted";
    for (int i = 0; i < 3; ++i) Mouse(-40, 0);
    const Vector3 carry = tool->carryVelocity;
    Input::InjectKey(KeyCode::Z, false);
    Frames(1);
    EXPECT_FALSE(tool->isDrag);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_GT(glm::length(carry), 3.f);
    const Vector3 released = crate->Position();
    RunFor(0.2f);
    EXPECT_GT(glm::dot(crate->Position() - released, carry), 0.f) << "flung";
    // Down on the deck within a second and a half, sliding on the way it was flung.
    float lowest = released.y;
    for (int i = 0; i < 65; ++i) {
        Frames(1);
        lowest = std::min(lowest, crate->Position().y);
    }
    EXPECT_NEAR(lowest, deck, 0.5f) << "on the deck";
    EXPECT_GT(glm::dot(crate->Position() - released, carry), 3.f);
}

}  // namespace
