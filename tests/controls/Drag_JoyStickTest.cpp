#include <gtest/gtest.h>

#include "TouchPanelFixture.h"
#include "controls/CameraControl.h"
#include "frontline/Character.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/physics/CapsuleCollider.h"
#include "tools/Drag_Object_Player.h"

namespace {

using platform::Vector2;

// The player carries the drag tool beside its character; an NPC is under the crosshair.
class Drag_JoyStickTest : public TouchPanelFixture {
  protected:
    void SetUp() override {
        TouchPanelFixture::SetUp();
        platform::Entity& player = engine().ActiveScene().CreateEntity("Player");
        player.AddComponent<Solvane::Frontline::Character>();
        tool = &player.AddComponent<Drag_Object_Player>();
        // The tool's aim ray runs along +z from the origin (it has no camera): the enemy
        // stands on it, 3 m ahead.
        platform::Entity& enemy = engine().ActiveScene().CreateEntity("Enemy");
        enemy.SetLayer(7);
        enemy.GetTransform().SetPosition({0, 0, 3});
        enemy.AddComponent<platform::CapsuleCollider>();
        enemy.AddComponent<NPC_Charater_Control>();
        tool->layerNPC = 1u << 7;
    }
    Drag_Object_Player* tool = nullptr;
};

TEST_F(Drag_JoyStickTest, ANegativeThresholdIsKeptAsItsSize) {
    joystick->MoveThreshold(-0.75f);
    EXPECT_FLOAT_EQ(joystick->MoveThreshold(), 0.75f);
    joystick->moveThreshold = -2;  // set directly, as a scene may
    Frames(1);                     // Start
    EXPECT_FLOAT_EQ(joystick->MoveThreshold(), 2.f);
}

TEST_F(Drag_JoyStickTest, APressStartsTheDragUnderTheFingerAndTheReleaseEndsIt) {
    background->anchoredPosition = Vector2(30, -20);
    Frames(1);  // Start remembers where the ring sits and finds the player's drag tool
    EXPECT_EQ(joystick->first_Pos, platform::Vector3(background->LocalPosition()));
    const platform::Vector3 home = joystick->first_Pos;
    ASSERT_EQ(joystick->drag.Get(), tool);

    Down(1, {100, 300});
    Frames(1);
    EXPECT_TRUE(tool->isDrag);
    EXPECT_TRUE(background->GetEntity().ActiveSelf());
    const platform::ScreenRect ring = background->GetScreenRect();
    EXPECT_NEAR(ring.Center().x, 100, 1e-3f);
    EXPECT_NEAR(ring.Center().y, 300, 1e-3f);

    Up(1, {100, 300});
    Frames(1);
    EXPECT_FALSE(tool->isDrag);
    EXPECT_EQ(background->LocalPosition(), home);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.f);
}

struct PullCase {
    const char* name;
    float threshold;
    float pull;        // pixels to the right of where the finger came down (radius 100)
    float ringMoved;   // pixels the ring followed the finger
    float horizontal;  // the joystick's reading
    friend void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }
};

const PullCase kPulls[] = {
    {"short_of_the_threshold_the_ring_stays", 1, 80, 0, 0.8f},
    {"beyond_the_threshold_the_ring_follows_by_the_excess", 0.5f, 150, 100, 1},
    {"a_zero_threshold_follows_any_pull", 0, 40, 40, 0.4f},
};

class Drag_JoyStickPull : public Drag_JoyStickTest,
                          public ::testing::WithParamInterface<PullCase> {};

TEST_P(Drag_JoyStickPull, MovesTheRingOnlyBeyondTheThresholdAndTurnsTheRigsCameraAsFar) {
    const PullCase& c = GetParam();
    // The alternate rig's camera, one degree of yaw per unit of the ring's move.
    platform::Entity& body = engine().ActiveScene().CreateEntity("Rig");
    auto& rigCamera = body.CreateChild("Rig Camera").AddComponent<CameraControl>();
    rigCamera.sensitivity = 1;
    joystick->MoveThreshold(c.threshold);
    Frames(1);
    Down(1, {200, 200});
    Frames(1);
    const float before = background->GetScreenRect().Center().x;
    Move(1, {200 + c.pull, 200});
    Frames(1);
    EXPECT_NEAR(background->GetScreenRect().Center().x - before, c.ringMoved, 1e-3f);
    EXPECT_NEAR(joystick->Horizontal(), c.horizontal, 1e-5f);
    EXPECT_NEAR(platform::math::DeltaAngle(0, body.GetTransform().EulerAngles().y), c.ringMoved,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Drag_JoyStickPull, ::testing::ValuesIn(kPulls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag_JoyStickTest, WithoutAnNpcUnderTheCrosshairAPressStartsNoDrag) {
    engine().ActiveScene().Find("Enemy")->SetActive(false);
    Frames(1);
    Down(1, {200, 200});
    Frames(1);
    EXPECT_FALSE(tool->isDrag);
    EXPECT_TRUE(background->GetEntity().ActiveSelf());
}

}  // namespace
