/*
 * Tests two components that work without the rig: a mover driven by keys and mouse, and a
 * component that steers an animator's hand targets. Each test creates its own entities in a bare
 * engine scene, injects input or sets fields, and runs frames so that the components act on them.
 * The results are then read from the entity's transform or from the animator's weights and goals.
 */
#include <gtest/gtest.h>

#include "controls/Animator_Ik.h"
#include "controls/PlayerMovement.h"
#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using platform::KeyCode;
using platform::Vector3;

// ---- The desktop mover -----------------------------------------------------------------------

struct KeysCase {
    const char* name;
    // Held down together for the whole run.
    std::vector<KeyCode> held;
    Vector3 perSecond;  // expected motion of an entity facing +x, in movementSpeed units
};

// Makes a failing case print its name rather than its bytes.
void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

// Facing +x: its forward is +x, its right -z.
const KeysCase kKeys[] = {
    {"w_moves_forward", {KeyCode::W}, Vector3(1, 0, 0)},
    {"s_moves_back", {KeyCode::S}, Vector3(-1, 0, 0)},
    {"a_moves_left", {KeyCode::A}, Vector3(0, 0, 1)},
    {"d_moves_right", {KeyCode::D}, Vector3(0, 0, -1)},
    {"a_with_d_moves_neither_way", {KeyCode::A, KeyCode::D}, Vector3(0)},
    {"w_with_d_moves_forward_and_right", {KeyCode::W, KeyCode::D}, Vector3(1, 0, -1)},
};

class PlayerMovementKeys : public testing_support::EngineFixture,
                           public testing::WithParamInterface<KeysCase> {};

TEST_P(PlayerMovementKeys, EachKeyMovesTheEntityAtItsSpeed) {
    const KeysCase& c = GetParam();
    platform::Entity& e = engine().ActiveScene().CreateEntity("Mover");
    e.GetTransform().SetRotation(platform::math::Euler(0, 90, 0));
    auto& mover = e.AddComponent<PlayerMovement>();
    mover.movementSpeed = 6;
    // The keys go down before the first frame, so all 30 frames move the entity: 0.5 s at 6 units
    // per second is 3 units.
    for (KeyCode k : c.held) platform::Input::InjectKey(k, true);
    Frames(30, 1.f / 60.f);
    const Vector3 moved = e.GetTransform().Position();
    EXPECT_NEAR(moved.x, c.perSecond.x * 6 * 0.5f, 1e-3f);
    EXPECT_NEAR(moved.y, 0, 1e-5f);
    // The axes are not normalised together: W with D gives 3 units on each, about 4.24 along the
    // diagonal. Opposite keys such as A and D add up to zero.
    EXPECT_NEAR(moved.z, c.perSecond.z * 6 * 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rig, PlayerMovementKeys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

using MoverFixture = testing_support::EngineFixture;

TEST_F(MoverFixture, TheMouseTurnsTheDesktopMoverAboutTheWorldVertical) {
    platform::Entity& e = engine().ActiveScene().CreateEntity("Mover");
    e.GetTransform().SetRotation(platform::math::Euler(20, 0, 0));  // tilted: still turns upright
    auto& mover = e.AddComponent<PlayerMovement>();
    mover.lookatspeed = 5;
    // One frame passes without mouse movement, so the turn measured below comes from the injected
    // move.
    Frames(1);
    platform::Input::InjectMouseMove(platform::Vector2(100, 100), platform::Vector2(4, 0));
    Frames(1);
    // The axis value is read back instead of assumed, so the test does not depend on how the input
    // scales the mouse. It must not be 0, or the comparison below would hold even if nothing
    // turned.
    const float turned = platform::Input::GetAxis("Mouse X");
    EXPECT_NE(turned, 0.f);
    const Vector3 e2 = e.GetTransform().EulerAngles();
    // DeltaAngle compares across the wrap at 360, so a small negative turn reported as nearly 360
    // still matches.
    EXPECT_NEAR(platform::math::DeltaAngle(0, e2.y), turned * 5, 1e-2f);
    // The pitch of 20 degrees has to survive the turn. Turning about the entity's own tilted up
    // axis would change it.
    EXPECT_NEAR(platform::math::DeltaAngle(20, e2.x), 0, 1e-2f);
}

// ---- Hand targets
// --------------------------------------------------------------------------------

class AnimatorIkTest : public testing_support::EngineFixture {
  protected:
    // Only the right hand gets a target; the left one stays unset and serves as the hand without a
    // target.
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& scene = engine().ActiveScene();
        platform::Entity& body = scene.CreateEntity("Figure");
        animator = &body.AddComponent<platform::Animator>();
        ik = &body.AddComponent<Animator_Ik>();
        ik->animator = platform::Ref<platform::Animator>(*animator);
        right = &scene.CreateEntity("Grip").GetTransform();
        right->SetPositionAndRotation(Vector3(1, 2, 3), platform::math::Euler(0, 90, 0));
        ik->rightHandObj = platform::Ref<platform::Transform>(*right);
    }
    // These pointers do not own anything: the scene holds the entities and components, so they are
    // valid only while it lives.
    platform::Animator* animator = nullptr;
    Animator_Ik* ik = nullptr;
    platform::Transform* right = nullptr;
};

TEST_F(AnimatorIkTest, WhileActiveAHandWithATargetReachesItAndAHandWithoutOneIsLeftAlone) {
    using platform::IKGoal;
    ik->ikActive = true;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 1.f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 1.f);
    EXPECT_EQ(animator->GetIKPosition(IKGoal::RightHand), Vector3(1, 2, 3));
    EXPECT_LT(platform::math::Angle(animator->GetIKRotation(IKGoal::RightHand),
                                    platform::math::Euler(0, 90, 0)),
              1e-3f);
    // The left hand's weight has not been raised before, so 0 means the active component did not
    // pull it anywhere.
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::LeftHand), 0.f);
}

TEST_F(AnimatorIkTest, InactiveBothHandsAndTheLookAtLetGo) {
    using platform::IKGoal;
    ik->ikActive = true;
    Frames(1);
    // The active frame raises only the right hand, so the left hand and the look-at are raised by
    // hand. Without this their zeros below would prove nothing.
    animator->SetIKPositionWeight(IKGoal::LeftHand, 1);
    animator->SetLookAtWeight(1);
    ik->ikActive = false;
    Frames(1);
    // Letting go covers both hands, including the left one that has no target, unlike the active
    // case, which skips such a hand.
    for (IKGoal hand : {IKGoal::RightHand, IKGoal::LeftHand}) {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(hand), 0.f);
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(hand), 0.f);
    }
    EXPECT_FLOAT_EQ(animator->LookAtWeight(), 0.f);
}

}  // namespace
