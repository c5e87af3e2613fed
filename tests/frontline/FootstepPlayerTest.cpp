/*
 * Drives a FootstepPlayer frame by frame and checks which loop its audio source plays for a given
 * ground state, speed, running flag, flight flag and effects setting. A table row first brings the
 * player to a start state, then changes the inputs and runs one more frame, so the rows test
 * transitions and not just fixed states. The fixture wires the component to a stub movement, an
 * animator with a "Running" flag, a Movement that lends its flight flag, and three separate clips
 * by which the loops are told apart. A second fixture leaves the references out and counts the
 * errors.
 */
#include <gtest/gtest.h>

#include "audio/SFXManager.h"
#include "frontline/FootstepPlayer.h"
#include "frontline/Movement.h"
#include "frontline/MovementBehaviour.h"
#include "frontline/ServiceKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;
using platform::Vector3;

// A movement whose ground state and velocity the test sets.
class StubMovement : public MovementBehaviour {
  public:
    bool grounded = true;
    Vector3 velocity{0};
    float GetLastJumpTime() override { return 0; }
    float GetMultiplierForward() override { return 1; }
    float GetMultiplierSideways() override { return 1; }
    float GetMultiplierBackwards() override { return 1; }
    Vector3 GetVelocity() override { return velocity; }
    bool IsGrounded() override { return grounded; }
    // Gives the same answer as IsGrounded, so this stub never shows a landing or a take-off
    // between two frames.
    bool WasGrounded() override { return grounded; }
    bool IsJumping() override { return false; }
    bool CanCrouch(bool) override { return true; }
    bool IsCrouching() override { return false; }
    void Jump() override {}
    void Crouch(bool) override {}
    void TryCrouch(bool) override {}
    void TryToggleCrouch() override {}
    void Fly() override {}
};

// What is playing before the row's own inputs are applied; Silent means the test runs no frame
// beforehand.
enum class Start { Silent, Walking, Flying };
enum class Heard { Nothing, Walking, Running, Flying };

// One transition: the state to start from, the inputs for the frame under test and the loop
// expected after it.
struct StepCase {
    const char* name;
    Start start;
    bool grounded;
    float speed;  // metres per second along x
    bool running;
    bool flying;
    // Applied after the start state is reached, so a loop can already be playing when the effects
    // go off.
    bool effectsOn;
    Heard heard;
    // GoogleTest finds this by name and prints the row's name in a failure in place of the raw
    // bytes.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

// minVelocityMagnitude is 1 and is compared with the squared speed.
const StepCase kSteps[] = {
    {"walking_plays_the_walking_loop", Start::Silent, true, 2, false, false, true, Heard::Walking},
    {"running_plays_the_running_loop", Start::Walking, true, 2, true, false, true, Heard::Running},
    {"standing_still_pauses_the_loop", Start::Walking, true, 0, false, false, true, Heard::Nothing},
    {"a_squared_speed_of_exactly_the_threshold_is_standing", Start::Walking, true, 1, false, false,
     true, Heard::Nothing},
    {"falling_without_the_jetpack_pauses", Start::Walking, false, 3, false, false, true,
     Heard::Nothing},
    {"starting_to_fly_switches_to_the_flight_loop", Start::Walking, false, 3, false, true, true,
     Heard::Flying},
    {"effects_off_pause_the_footsteps", Start::Walking, true, 2, false, false, false,
     Heard::Nothing},
    {"effects_off_leave_a_flight_loop_that_already_plays", Start::Flying, false, 3, false, true,
     false, Heard::Flying},
    {"effects_off_keep_a_new_flight_silent", Start::Silent, false, 3, false, true, false,
     Heard::Nothing},
};

class FootstepPlayerTest : public testing_support::EngineFixture,
                           public ::testing::WithParamInterface<StepCase> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registered before the Movement below is added, because a Movement that looks for this
        // service and finds none logs an error.
        frontline_test::RegisterGameModeService();
        platform::Scene& scene = engine().ActiveScene();
        // The test reaches this component through SFXManager::ins, so it must exist before the
        // effects are switched.
        scene.CreateEntity("SFXManager").AddComponent<SFXManager>();
        platform::Entity& player = scene.CreateEntity("Player");
        move = &player.AddComponent<StubMovement>();
        jetpack = &player.CreateChild("Jetpack").AddComponent<Movement>();
        jetpack->SetEnabled(false);  // only its flight flag is read here
        animator = &player.AddComponent<platform::Animator>();
        platform::AnimatorControllerBuilder controller("Arms");
        // Set writes this parameter through the animator, so the two names must stay the same.
        controller.Bool("Running");
        animator->SetController(controller.Build());
        source = &player.AddComponent<platform::AudioSource>();
        // The source must not start by itself, or a sound could be heard that the FootstepPlayer
        // did not start.
        source->SetPlayOnAwake(false);

        auto& steps = player.AddComponent<FootstepPlayer>();
        steps.movementBehaviour = move;
        steps.characterAnimator = animator;
        steps.audioSource = source;
        steps.movement = jetpack;
        // The fixture keeps its own pointer to each clip, because WhatIsHeard recognises a loop by
        // comparing pointers, not names.
        steps.audioClipWalking = walk = platform::AudioClip::Silence("footstep_walk", 0.5f);
        steps.audioClipRunning = run = platform::AudioClip::Silence("footstep_run", 0.5f);
        steps.audioClipFlying = fly = platform::AudioClip::Silence("jetpack_loop", 0.5f);
        steps.Awake();  // the references arrive after the component woke
    }
    // Writes all four inputs and then runs one frame, in which the component reacts. The values
    // stay in place until the next call.
    void Set(bool grounded, float speed, bool running, bool flying) {
        move->grounded = grounded;
        move->velocity = Vector3(speed, 0, 0);
        animator->SetBool("Running", running);
        jetpack->isFly = flying;
        Frames(1);
    }
    // Asks whether the source plays before looking at the clip, since a paused source can still
    // hold the clip it last played. A clip that is none of the three also counts as Nothing.
    Heard WhatIsHeard() const {
        if (!source->IsPlaying()) return Heard::Nothing;
        if (source->Clip() == walk) return Heard::Walking;
        if (source->Clip() == run) return Heard::Running;
        if (source->Clip() == fly) return Heard::Flying;
        return Heard::Nothing;
    }

    StubMovement* move = nullptr;
    Movement* jetpack = nullptr;
    platform::Animator* animator = nullptr;
    platform::AudioSource* source = nullptr;
    std::shared_ptr<platform::AudioClip> walk, run, fly;
};

TEST_P(FootstepPlayerTest, LoopsTheClipOfTheGait) {
    const StepCase& c = GetParam();
    // Checked before the test runs a frame, so looping must already be switched on when SetUp
    // ends.
    EXPECT_TRUE(source->Loop());
    // A speed of 2 squares to 4, well above the threshold of 1, so this start is clearly walking.
    if (c.start == Start::Walking) Set(true, 2, false, false);
    if (c.start == Start::Flying) Set(false, 3, false, true);
    // Without this check, a row that expects silence would also pass if its start loop had never
    // begun to play.
    ASSERT_EQ(WhatIsHeard(), c.start == Start::Walking  ? Heard::Walking
                             : c.start == Start::Flying ? Heard::Flying
                                                        : Heard::Nothing);
    SFXManager::ins->isSFX = c.effectsOn;
    Set(c.grounded, c.speed, c.running, c.flying);
    EXPECT_EQ(WhatIsHeard(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, FootstepPlayerTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture without the wiring above, so the component's references stay empty.
class FootstepPlayerReferences : public testing_support::EngineFixture {};

TEST_F(FootstepPlayerReferences, AMissingReferenceIsReportedEveryFrame) {
    // Just a part of the line is given here; the logged text has more before and after it.
    ExpectError("Component FootstepPlayer on GameObject Player has missing references");
    engine().ActiveScene().CreateEntity("Player").AddComponent<FootstepPlayer>();
    Frames(3);
    // Three frames give exactly three errors, so adding the component reports nothing by itself
    // and the report is not limited to the first frame.
    EXPECT_EQ(log_->Count(platform::LogLevel::Error), 3);
}

}  // namespace
