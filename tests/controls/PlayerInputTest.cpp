/*
 * Drives the rig frame by frame and checks how walking, sprinting, crouching and jumping change
 * its speed, capsule and vertical velocity. A test sets values on walk, makes a request through
 * the player, the input control or the joystick, then runs frames with Step or RunFor, because
 * sprints, crouches and delayed jumps play out over later frames. Results are read back from walk,
 * controller and capsule. The timed cases change the time scale, so that real frame time and game
 * time differ.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace rig_test {
namespace {

// ---- The sprint timer --------------------------------------------------------------------------

struct SprintCase {
    const char* name;
    float timeScale;
    int lastSprintFrame;  // the frame on which the flag is cleared; 0: never
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes, so it must stay in the namespace of SprintCase.
void PrintTo(const SprintCase& c, std::ostream* os) {
    *os << c.name;
}

class SprintTest : public RigFixture, public testing::WithParamInterface<SprintCase> {};

// A 1 s sprint at frames of 1/8 s: it ends on the frame its game time reaches 1 s.
constexpr float kFrame = 0.125f;
// A frame adds 0.125 s times the scale: 8 x 0.125 = 1, or 4 x 0.25 = 1. These steps are exact in
// binary floating point, so the sum reaches 1 on the expected frame and not just short of it.
const SprintCase kSprints[] = {
    {"normal_time_ends_on_the_eighth_frame", 1, 8},
    {"double_time_ends_on_the_fourth_frame", 2, 4},
    {"frozen_time_never_ends_it", 0, 0},
};

TEST_P(SprintTest, ASprintLastsItsTimeOfGameTimeFromTheMomentItIsSet) {
    const SprintCase& c = GetParam();
    walk->timeSprint = 1;
    walk->speed = 4;
    walk->speedSprint = 9;
    Step(1, kFrame);
    platform::Time::SetTimeScale(c.timeScale);
    // The flag goes up inside this call, before a frame runs, so the frames counted below start
    // with the next Step.
    player->X2Speed();
    ASSERT_TRUE(input->isSprint);
    // A case of 0 has to leave here, since the counting below would ask for -1 frames. The 40
    // frames are 5 s of real time, five times the sprint, but no game time.
    if (c.lastSprintFrame == 0) {
        Step(40, kFrame);
        EXPECT_TRUE(input->isSprint);
        EXPECT_FLOAT_EQ(walk->currentspeed, 9.f);
        EXPECT_FLOAT_EQ(walk->time, 0.f);
        return;
    }
    Step(c.lastSprintFrame - 1, kFrame);
    EXPECT_TRUE(input->isSprint) << "one frame before its end";
    EXPECT_FLOAT_EQ(walk->currentspeed, 9.f);
    Step(1, kFrame);
    EXPECT_FALSE(input->isSprint) << "on the frame it ends";
    // The speed follows the flag one frame late: the frame that clears the flag still runs at 9,
    // and the next one returns to 4.
    EXPECT_FLOAT_EQ(walk->currentspeed, 9.f);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(walk->currentspeed, 4.f) << "one frame after its end";
    EXPECT_FLOAT_EQ(walk->time, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Rig, SprintTest, testing::ValuesIn(kSprints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigFixture, TheJoystickWalksTheRigAlongItsOwnHeadingAtTheCurrentSpeed) {
    walk->speed = 4;
    rig->GetTransform().SetRotation(platform::math::Euler(0, 90, 0));  // facing +x
    stick->Hold(Vector2(0, 1));
    Step(1);
    EXPECT_NEAR(controller->moveInput.x, 4, 1e-4f);
    EXPECT_NEAR(controller->moveInput.z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(controller->forward, 1.f);
    stick->Hold(Vector2(-0.5f, 0));
    Step(1);
    EXPECT_NEAR(controller->moveInput.z, 2, 1e-4f);  // its left is +z
    // For both pulls this is the length of the pull, not its signed y: (-0.5, 0) gives 0.5.
    EXPECT_FLOAT_EQ(controller->forward, 0.5f);
}

// ---- The crouch toggle -------------------------------------------------------------------------

class CrouchTest : public RigFixture {
  protected:
    void SetUp() override {
        // The base set-up creates walk and the other components, so it has to run first.
        RigFixture::SetUp();
        walk->speed = 4;
        walk->jumpHeight = 5;
        // The rig is built 0.05 m over the floor and has to land, because a crouch does not start
        // in the air.
        Step(2);
        ASSERT_TRUE(controller->isGround);
    }
    // Raises the request and runs the one frame that picks it up, so the caller resumes while the
    // capsule is still easing.
    void Press() {
        input->OnSitDown();
        Step(1);
    }
};

TEST_F(CrouchTest, CrouchingHalvesSpeedTriplesTheJumpAndHalvesTheCapsuleOverAFifthOfASecond) {
    // The rig's position is the capsule's centre, so when the height goes from 2 to 1 the centre
    // has to drop by 0.5 for this value to stay the same.
    auto feet = [this] { return Position().y - capsule->Height() * 0.5f; };
    const float standing = feet();
    Press();
    EXPECT_TRUE(walk->isSitting);
    EXPECT_FLOAT_EQ(walk->speed, 2.f);
    EXPECT_FLOAT_EQ(walk->jumpHeight, 15.f);
    EXPECT_GT(capsule->Height(), 1.f);  // still easing
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.f);
    EXPECT_NEAR(feet(), standing, 1e-3f) << "the feet stay on the floor";
    EXPECT_TRUE(controller->isGround);
    // The rig stands again on the ground at its new size before the next press.
    RunFor(0.5f);
    Press();
    EXPECT_FALSE(walk->isSitting);
    EXPECT_FLOAT_EQ(walk->speed, 4.f);
    EXPECT_FLOAT_EQ(walk->jumpHeight, 5.f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(capsule->Height(), 2.f);
    EXPECT_NEAR(feet(), standing, 1e-3f) << "the capsule does not sink into the floor";
}

TEST_F(CrouchTest, EachPressTogglesOnceEvenWhileTheFlagWouldStaySet) {
    Press();
    // One second leaves room for several toggles of 0.2 s, so a request that stayed raised would
    // show up as another flip.
    RunFor(1);
    EXPECT_TRUE(walk->isSitting) << "a press crouches once and stays crouched";
    EXPECT_FALSE(input->isSitdown);
}

TEST_F(CrouchTest, ThePressDuringARunningToggleIsDropped) {
    Press();
    Press();  // 1/60 s later, while the capsule still eases
    // If the second press were queued instead of dropped, this second would be long enough for it
    // to stand the rig up.
    RunFor(1);
    EXPECT_TRUE(walk->isSitting);
}

TEST_F(CrouchTest, TheKeyCTogglesAsTheButtonDoes) {
    platform::Input::InjectKey(platform::KeyCode::C, true);
    Step(1);
    platform::Input::InjectKey(platform::KeyCode::C, false);
    EXPECT_TRUE(walk->isSitting);
}

TEST_F(CrouchTest, StandingUpUnderAnObstacleIsRefused) {
    Press();
    RunFor(0.8f);
    ASSERT_TRUE(walk->isSitting);
    // A beam 2 m over the crouched rig: inside the 1.5 capsule heights (of 1 m) it looks up.
    const float over = Position().y + 1.2f;
    // The beam is 0.2 thick, so a centre at over + 0.1 puts its underside at over, 1.2 m above the
    // rig's centre.
    Solid("Beam", Vector3(0, over + 0.1f, 0), Vector3(3, 0.2f, 3));
    platform::Physics::SyncTransforms();
    Press();
    RunFor(0.5f);
    EXPECT_TRUE(walk->isSitting);
    EXPECT_FLOAT_EQ(walk->speed, 2.f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.f);
    // Out from under it, the rig stands.
    walk->speed = 4;
    stick->Hold(Vector2(1, 0));
    // 4 m/s for 1.5 s is about 6 m along +x, well past the beam's edge at 1.5 plus the capsule's
    // radius of 0.5.
    RunFor(1.5f);
    stick->Hold(Vector2(0));
    walk->speed = 2;
    Press();
    RunFor(0.5f);
    EXPECT_FALSE(walk->isSitting);
    EXPECT_FLOAT_EQ(capsule->Height(), 2.f);
}

TEST_F(RigFixture, InTheAirNoCrouchStarts) {
    StandAt(Vector3(0), 4);
    Step(1);
    input->OnSitDown();
    Step(1);
    EXPECT_FALSE(walk->isSitting);
}

// ---- Jumps -------------------------------------------------------------------------------------

struct FloorJumpCase {
    const char* name;
    float timeScale;
    bool jumped;  // after 0.5 s of real time with a delay of 0.4 s
};

class FloorJumpTest : public RigFixture, public testing::WithParamInterface<FloorJumpCase> {};

void PrintTo(const FloorJumpCase& c, std::ostream* os) {
    *os << c.name;
}

const FloorJumpCase kFloorJumps[] = {
    {"normal_time", 1, true}, {"double_time", 2, true}, {"frozen_time", 0, false}};

TEST_P(FloorJumpTest, AFloorJumpWaitsItsDelayOfGameTimeThenThrowsTheRigTwoAndAHalfJumpsUp) {
    const FloorJumpCase& c = GetParam();
    walk->jumpHeight = 4;
    Step(2);
    platform::Time::SetTimeScale(c.timeScale);
    walk->FloorJump(0.4f);
    Step(18);  // 0.3 s: no jump yet in normal time
    // In double time these 18 frames are already 0.6 s of game time, past the delay, so the
    // waiting check applies at scale 1 only.
    if (c.timeScale == 1) {
        EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, -2.f);
    }
    Step(12);
    if (!c.jumped) {
        EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, -2.f);
        return;
    }
    // Game time since the delay ran out differs by case, 0.1 s in normal time and 0.6 s in double
    // time, so the sign is checked and not one exact speed.
    EXPECT_GT(controller->inertiaVelocity.y, 0.f);
    EXPECT_FALSE(controller->isGround);
}

INSTANTIATE_TEST_SUITE_P(Rig, FloorJumpTest, testing::ValuesIn(kFloorJumps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigFixture, AJumpSetsTheVerticalSpeed) {
    walk->jumpHeight = 7;
    // The speed is written during the call, so no frame runs before the check.
    walk->Jump();
    EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, 7.f);
}

}  // namespace
}  // namespace rig_test
