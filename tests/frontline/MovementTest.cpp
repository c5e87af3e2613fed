/*
 * Runs a Movement component on a simulated capsule frame by frame and compares the speeds,
 * heights, crouch states, fuel and pickups that result with values worked out by hand. A case
 * first sets tuning fields or the stub character's inputs, then advances the world in steps of
 * kDt, then reads velocity, feet height or fuel back. The parameterised suites share one body per
 * behaviour and take their test names from the name field of each case. Time scale is changed only
 * after any movement that needs running time, because at scale 0 nothing would advance. The pickup
 * fixture adds a trigger box and its manager to the same player.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "PlayerTestKit.h"
#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "modes/ManagerHunt.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace frontline_test {
namespace {

using Solvane::Frontline::Movement;

class MovementTest : public PlayerFixture {
  protected:
    /// Frames until the capsule leaves the ground (at most a second).
    void UntilAirborne() {
        // Sixty frames of kDt make the one second. The condition is tested before each frame, so
        // no frame runs if the capsule is already in the air.
        for (int i = 0; i < 60 && capsule->IsGrounded(); ++i) Frames(1, kDt);
        // A fatal assertion inside a helper ends only the helper; the calling test continues with
        // its next line.
        ASSERT_FALSE(capsule->IsGrounded());
    }
};

// ---- Jump ----------------------------------------------------------------------------------

struct JumpCase {
    // Becomes part of the gtest test name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    const char* name;
    float jumpForce, jumpGravity;
    float takeOffSpeed;  // sqrt(2 x force x gravity), worked out by hand
};

class JumpSpeedTest : public MovementTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpSpeedTest, TakesOffAtTheSquareRootOfTwiceForceTimesGravity) {
    const JumpCase& c = GetParam();
    movement->jumpForce = c.jumpForce;
    movement->jumpGravity = c.jumpGravity;
    movement->Jump();
    EXPECT_TRUE(movement->IsJumping());
    // Read before any frame has run: Jump() has to set the speed itself and not leave it to the
    // next update.
    EXPECT_NEAR(movement->velocity.y, c.takeOffSpeed, 1e-3f);
    // The take-off frame keeps the speed; the capsule rises by it.
    const float before = Feet().y;
    Frames(1, kDt);
    // At the defaults the rise is 14.1421 / 60 = 0.236 m. The tolerance is tight enough to notice
    // gravity acting too early: 9.81 taken off before the move would cost 9.81 / 3600 = 0.0027 m,
    // more than the 0.002 m allowed.
    EXPECT_NEAR(Feet().y - before, c.takeOffSpeed * kDt, 2e-3f);
}

// By hand: sqrt(2 x 100 x 1) = 14.1421, sqrt(2 x 2 x 9.81) = 6.2642 and sqrt(2 x 0.5 x 2) =
// 1.4142.
INSTANTIATE_TEST_SUITE_P(Cases, JumpSpeedTest,
                         ::testing::Values(JumpCase{"defaults", 100, 1, 14.1421f},
                                           JumpCase{"two_metres_on_earth", 2, 9.81f, 6.2642f},
                                           JumpCase{"weak", 0.5f, 2, 1.4142f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MovementTest, AJumpOfForceTwoOnEarthRisesAboutTwoMetres) {
    movement->jumpForce = 2;
    movement->jumpGravity = 9.81f;
    // Both gravities are equal so that the fall mirrors the rise. The flight then lasts 2 x 6.264
    // / 9.81 = 1.28 s, about 77 frames, and the 120 frames below include the landing.
    movement->gravity = 9.81f;
    const float ground = Feet().y;
    movement->Jump();
    float peak = ground;
    for (int i = 0; i < 120; ++i) {
        Frames(1, kDt);
        peak = std::max(peak, Feet().y);
    }
    // The height is v squared / (2 x gravity) = 39.24 / 19.62 = 2 m. Moving in whole frames, with
    // the first one at full speed, adds roughly v x kDt / 2 = 0.05 m, which the tolerance has to
    // cover.
    EXPECT_NEAR(peak - ground, 2.f, 0.12f);
    EXPECT_TRUE(capsule->IsGrounded()) << "lands again";
    EXPECT_FALSE(movement->IsJumping());
    EXPECT_EQ(movement->GetLastJumpTime(), 0.f);
}

struct RefusedJumpCase {
    const char* name;
    bool airborne, crouched, canJumpWhileCrouching;
    // The expected outcome; the fields before it describe the situation the player is put in.
    bool jumps;
};

class JumpRulesTest : public MovementTest, public ::testing::WithParamInterface<RefusedJumpCase> {};

TEST_P(JumpRulesTest, JumpsOnlyFromTheGroundAndCrouchedOnlyWhenAllowed) {
    const RefusedJumpCase& c = GetParam();
    movement->canJumpWhileCrouching = c.canJumpWhileCrouching;
    if (c.crouched) movement->Crouch(true);
    if (c.airborne) {
        player->GetTransform().SetPosition(Vector3(0, 5, 0));
        // The capsule needs a frame to notice that it was lifted off the floor; the assertion then
        // makes sure that the case really starts in the air.
        Frames(1, kDt);
        ASSERT_FALSE(capsule->IsGrounded());
    }
    // Taken after the set-up frame, which may already have changed the vertical speed. A refused
    // jump must leave this value exactly as it is, and an allowed one must change it.
    const float vy = movement->velocity.y;
    movement->Jump();
    EXPECT_EQ(movement->IsJumping(), c.jumps);
    EXPECT_EQ(movement->velocity.y != vy, c.jumps);
    EXPECT_TRUE(movement->IsCrouching() == c.crouched) << "a jump does not end a crouch";
}

// The airborne case also sets canJumpWhileCrouching, so its refusal can only come from being off
// the ground. The two crouched cases differ in that flag alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumpRulesTest,
    ::testing::Values(RefusedJumpCase{"standing", false, false, true, true},
                      RefusedJumpCase{"airborne", true, false, true, false},
                      RefusedJumpCase{"crouched_allowed", false, true, true, true},
                      RefusedJumpCase{"crouched_not_allowed", false, true, false, false}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Gravities -----------------------------------------------------------------------------

struct GravityCase {
    const char* name;
    float timeScale;
};

class GravityTest : public MovementTest, public ::testing::WithParamInterface<GravityCase> {};

// Rising (vertical speed 0 or more) uses jumpGravity, falling uses gravity; both on scaled time.
TEST_P(GravityTest, RisesUnderJumpGravityAndFallsUnderGravity) {
    const float scale = GetParam().timeScale;
    movement->jumpForce = 1;
    movement->jumpGravity = 4;  // take-off at sqrt(8) = 2.83 m/s
    movement->gravity = 20;
    movement->Jump();
    // Runs before the time scale changes, so that the capsule has left the ground even in the
    // scale 0 case; otherwise the loop below would end at once.
    Frames(1, kDt);  // take-off frame
    platform::Time::SetTimeScale(scale);
    // Frames still gets the unscaled kDt. The scale acts through Time, so one frame should change
    // the speed by gravity x kDt x scale, for example 4 / 60 x 2 = 0.133 m/s while rising at scale
    // 2.
    const float dt = kDt * scale;
    int rising = 0, falling = 0;
    for (int i = 0; i < 90 && !capsule->IsGrounded(); ++i) {
        const float before = movement->velocity.y;
        Frames(1, kDt);
        // Touching down changes the vertical speed for reasons other than gravity, so the landing
        // frame is not compared.
        if (capsule->IsGrounded()) break;
        const float change = movement->velocity.y - before;
        // Counts as rising only if the speed is still 0 or more after the step. A frame that
        // crosses zero, such as 0.03 m/s with a step of 0.067, falls in neither branch and is not
        // checked.
        if (before - 4 * dt >= 0) {
            EXPECT_NEAR(change, -4 * dt, 1e-4f) << "rising frame " << i;
            ++rising;
        } else if (before < 0) {
            EXPECT_NEAR(change, -20 * dt, 1e-4f) << "falling frame " << i;
            ++falling;
        }
    }
    // With scale 0 the step is 0, so the loop runs its 90 frames and the take-off speed must still
    // be there at the end.
    if (scale == 0) {
        EXPECT_NEAR(movement->velocity.y, std::sqrt(8.f), 1e-4f) << "a paused jump hangs";
    } else {
        // Guards against passing without having compared anything. At scale 1 the rise takes about
        // 2.83 x 60 / 4 = 42 frames and the fall of 1 m at 20 about 19; scale 2 halves both.
        EXPECT_GT(rising, 5);
        EXPECT_GT(falling, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, GravityTest,
                         ::testing::Values(GravityCase{"scale_1", 1}, GravityCase{"scale_0", 0},
                                           GravityCase{"scale_2", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MovementTest, WalkingOffALedgeStartsTheFallAtRest) {
    // A ledge: the player stands on a block 2 m high and walks off its edge.
    Solid("block", Vector3(0, 1, 0), Vector3(2, 2, 2));
    player->GetTransform().SetPosition(Vector3(0, 2.1f, 0));
    Settle();
    // If this speed were carried over the edge, the first airborne frame would read about -3 and
    // not a value near 0.
    movement->velocity.y = -3;  // left over from the landing
    movement->gravity = 10;
    character->movement = Vector2(1, 0);
    UntilAirborne();
    // Set apart from the gravity of 10 so that the next two readings show which of the two acted:
    // -2 / 60 = -0.033 m/s first, then a further -10 / 60, which makes -0.2 m/s.
    movement->jumpGravity = 2;
    Frames(1, kDt);  // the movement's first airborne frame
    // From rest: a vertical speed of 0 counts as rising, so the first frame uses jumpGravity.
    EXPECT_NEAR(movement->velocity.y, -2 * kDt, 1e-4f);
    Frames(1, kDt);
    EXPECT_NEAR(movement->velocity.y, -2 * kDt - 10 * kDt, 1e-4f);
}

// ---- Air control ---------------------------------------------------------------------------

struct AirControlCase {
    const char* name;
    float airControl;
};

class AirControlTest : public MovementTest, public ::testing::WithParamInterface<AirControlCase> {};

TEST_P(AirControlTest, InputInTheAirAddsAccelerationTimesAirControl) {
    movement->airControl = GetParam().airControl;
    // Force and gravity of 5 give a take-off at sqrt(50) = 7.07 m/s, which rises for 1.4 s. The 20
    // measured frames take a third of a second and so end well before the landing.
    movement->jumpForce = 5;
    movement->jumpGravity = 5;
    movement->Jump();
    UntilAirborne();
    // The sum below starts from zero, so any sideways speed left at this point would shift the
    // result.
    ASSERT_EQ(movement->velocity.z, 0.f);
    character->movement = Vector2(0, 1);  // forward at the walking speed, 4 m/s
    constexpr int kFrames = 20;
    Frames(kFrames, kDt);
    ASSERT_FALSE(capsule->IsGrounded());
    // Each frame adds wanted speed x acceleration x airControl x kDt, with 3 as the acceleration
    // that the test leaves untouched. At airControl 0.8 that is 4 x 3 x 0.8 / 60 = 0.16 m/s a
    // frame, or 3.2 m/s after 20 frames.
    const float expected = kFrames * 4.f * (3.f * GetParam().airControl * kDt);
    EXPECT_NEAR(movement->velocity.z, expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirControlTest,
                         ::testing::Values(AirControlCase{"default", 0.8f},
                                           AirControlCase{"full", 1.f}, AirControlCase{"none", 0}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Ground speeds -------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    Vector2 input;
    bool crouched, aiming;
    // Goes into walkingMultiplierBackwards; 1 means that walking backwards is no slower.
    float backwards;
    Vector3 velocity;  // wanted velocity, reached after a few seconds
    // Last and defaulted, so that the cases without a hunt can leave it out.
    bool hunt = false;
};

class GroundSpeedTest : public MovementTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(GroundSpeedTest, ReachesTheWantedSpeedOfItsState) {
    const SpeedCase& c = GetParam();
    movement->walkingMultiplierBackwards = c.backwards;
    if (c.crouched) movement->Crouch(true);
    character->aiming = c.aiming;
    character->movement = c.input;
    // Nothing connects this component to the player: its presence in the scene is enough to raise
    // the forward speed.
    if (c.hunt) engine().ActiveScene().CreateEntity("hunt").AddComponent<ManagerHunt>();
    // Two seconds give the speed time to build up and settle to within 0.001 m/s of its target.
    Frames(120, kDt);
    EXPECT_NEAR(movement->velocity.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(movement->velocity.z, c.velocity.z, 1e-3f);
    EXPECT_TRUE(capsule->IsGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundSpeedTest,
    ::testing::Values(
        SpeedCase{"forward", {0, 1}, false, false, 1, {0, 0, 4}},
        SpeedCase{"diagonal_is_not_faster", {1, 1}, false, false, 1, {2.8284f, 0, 2.8284f}},
        SpeedCase{"backwards_at_half", {0, -1}, false, false, 0.5f, {0, 0, -2}},
        SpeedCase{"aiming", {0, 1}, false, true, 1, {0, 0, 3.2f}},
        SpeedCase{"crouched_and_aiming_is_crouched", {0, 1}, true, true, 1, {0, 0, 3.5f}},
        SpeedCase{"hunt_forward_is_faster", {0, 1}, false, false, 1, {0, 0, 6}, true},
        SpeedCase{"hunt_sideways_is_not", {1, 0}, false, false, 1, {4, 0, 0}, true}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Crouch --------------------------------------------------------------------------------

struct CeilingCase {
    const char* name;
    int ceilingLayer;
    // Standing is judged by layer, not by whether there is physically room: the same ceiling on a
    // layer outside the mask does not hold the player down.
    bool standsAtOnce;
};

class CrouchTest : public MovementTest, public ::testing::WithParamInterface<CeilingCase> {};

// A ceiling 1.6 m up leaves room for the crouched capsule (1 m) but not for a standing one.
TEST_P(CrouchTest, StandingUpWaitsForHeadRoomOnTheMaskedLayers) {
    const CeilingCase& c = GetParam();
    platform::Entity& ceiling =
        Solid("ceiling", Vector3(0, 1.6f + 0.25f, 0), Vector3(4, 0.5f, 4), c.ceilingLayer);
    movement->TryCrouch(true);
    ASSERT_TRUE(movement->IsCrouching());
    EXPECT_EQ(capsule->Height(), 1.f);
    // Halving the height also halves the centre, which keeps the bottom at 0.5 - 1 / 2 = 0, so the
    // feet stay on the floor.
    EXPECT_EQ(capsule->Center(), Vector3(0, 0.5f, 0));

    // Called only once. Under a masked ceiling the wish to stand has to be remembered, since the
    // player must get up later without a second call.
    movement->TryCrouch(false);
    Frames(10, kDt);
    EXPECT_EQ(movement->IsCrouching(), !c.standsAtOnce);
    if (c.standsAtOnce) return;
    EXPECT_TRUE(movement->IsCrouching());
    ceiling.SetActive(false);
    Frames(2, kDt);
    EXPECT_FALSE(movement->IsCrouching()) << "stands as soon as the ceiling is gone";
    EXPECT_EQ(capsule->Height(), 2.f);
    EXPECT_EQ(capsule->Center(), Vector3(0, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, CrouchTest,
                         ::testing::Values(CeilingCase{"ceiling_in_the_mask",
                                                       PlayerFixture::kCeilingLayer, false},
                                           CeilingCase{"ceiling_outside_the_mask", 0, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MovementTest, CrouchingInTheAirNeedsCanCrouchWhileFalling) {
    // High enough that one frame of falling cannot bring the player back to the floor.
    player->GetTransform().SetPosition(Vector3(0, 20, 0));
    Frames(1, kDt);
    ASSERT_FALSE(movement->IsGrounded());
    EXPECT_FALSE(movement->CanCrouch(true));
    movement->canCrouchWhileFalling = true;
    EXPECT_TRUE(movement->CanCrouch(true));
    // canCrouch is the master switch: turned off, it refuses even though crouching while falling
    // has just been allowed.
    movement->canCrouch = false;
    EXPECT_FALSE(movement->CanCrouch(true));
}

// ---- Rigid bodies --------------------------------------------------------------------------

TEST_F(MovementTest, WalkingIntoARigidBodyPushesIt) {
    // The near face is at z = 1.6 - 0.5 = 1.1, so the capsule of radius 0.5 touches it with the
    // feet at 0.6. At 4 m/s that happens early in the 60 frames, and the rest of them push.
    platform::Entity& crate = Solid("crate", Vector3(0, 0.5f, 1.6f), Vector3(1, 1, 1));
    auto& body = crate.AddComponent<platform::Rigidbody>();
    body.SetMass(1);
    character->movement = Vector2(0, 1);
    Frames(60, kDt);
    EXPECT_GT(crate.GetTransform().Position().z, 1.7f) << "the crate was pushed along +z";
}

// ---- Jetpack -------------------------------------------------------------------------------

struct FuelCase {
    const char* name;
    float timeScale;
    float fuelAfterOneSecond;
};

class JetpackFuelTest : public MovementTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(JetpackFuelTest, FlightBurnsFuelOnScaledTime) {
    const FuelCase& c = GetParam();
    platform::Time::SetTimeScale(c.timeScale);
    movement->OnFly();
    RunFor(1.f, kDt);
    // Fuel starts at 5 and burns 1 per second of game time, which leaves 4, 5 and 3. The tolerance
    // is two frames of burn at the given scale; at scale 0 only the 0.0001 remains, so a paused
    // flight may burn practically nothing.
    EXPECT_NEAR(movement->manaFly, c.fuelAfterOneSecond, 2 * kDt * c.timeScale + 1e-4f);
    movement->EndFly();
    const float left = movement->manaFly;
    RunFor(0.5f, kDt);
    EXPECT_EQ(movement->manaFly, left) << "no burn after the release";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, JetpackFuelTest,
                         ::testing::Values(FuelCase{"scale_1", 1, 4}, FuelCase{"scale_0", 0, 5},
                                           FuelCase{"scale_2", 2, 3}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MovementTest, AFullJetpackClimbsForFiveSecondsThenStopsAndAnEmptyOneJumps) {
    movement->jumpForce = 2;
    movement->jumpGravity = 5;  // climb at sqrt(20) = 4.47 m/s
    movement->gravity = 5;
    movement->OnFly();
    EXPECT_THAT(Events(), ::testing::ElementsAre("JETPACK_USE"));
    // Half of the fuel, in which the climb covers about 2.5 x 4.47 = 11 m; the check below asks
    // for more than 9.
    RunFor(2.5f, kDt);
    EXPECT_TRUE(movement->IsJumping());
    EXPECT_GT(Feet().y, 9.f) << "climbs at about the jump speed";
    // Brings the total to 5.1 s, just past the 5 s that a full tank lasts, so the fuel must stop
    // at exactly 0 and not go negative.
    RunFor(2.6f, kDt);
    EXPECT_EQ(movement->manaFly, 0.f);
    const float top = Feet().y;
    // The button is still held here. With gravity 5 the climb of 4.47 m/s is used up after 0.9 s,
    // so three seconds later the player is well below the height just noted.
    RunFor(3.f, kDt);
    EXPECT_LT(Feet().y, top) << "held empty: the climb stops";

    // Back on the ground, a press with empty fuel jumps and reports the empty jetpack.
    movement->EndFly();
    RunFor(8.f, kDt);
    ASSERT_TRUE(capsule->IsGrounded());
    movement->OnFly();
    // The list keeps the earlier event, so the second press must add JETPACK_OUT alone and no
    // second JETPACK_USE.
    EXPECT_THAT(Events(), ::testing::ElementsAre("JETPACK_USE", "JETPACK_OUT"));
    EXPECT_TRUE(movement->IsJumping());
    EXPECT_NEAR(movement->velocity.y, std::sqrt(20.f), 1e-4f);
    movement->EndFly();

    movement->InitFly();
    EXPECT_EQ(movement->manaFly, 5.f);
    // Lowered first, since the tank is full after InitFly and a refill on enabling would not show.
    movement->manaFly = 1;
    movement->SetEnabled(false);
    movement->SetEnabled(true);
    EXPECT_EQ(movement->manaFly, 5.f) << "enabling fills the jetpack";
}

// ---- Pickups -------------------------------------------------------------------------------

struct PickupCase {
    const char* name;
    int walkerLayer;
    bool taken;
};

// Puts a box in the player's way along +z and connects box, movement and manager to each other.
// The box spans z from 2.4 to 3.6.
class PickupFixture : public MovementTest {
  protected:
    void SetUp() override {
        MovementTest::SetUp();
        platform::Entity& holder = engine().ActiveScene().CreateEntity("holder");
        manager = &holder.AddComponent<Solvane::Frontline::JeckpackHolderManager>();
        boxEntity = &Solid("box", Vector3(0, 1, 3), Vector3(1.2f, 1.2f, 1.2f));
        // A trigger reports the touch without blocking, so the player can walk on through it.
        boxEntity->GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
        box = &boxEntity->AddComponent<Solvane::Frontline::Jeckpack_Box>();
        box->movement = movement;
        box->holderManager = manager;
        manager->jeckpack_Boxes.emplace_back(box);
    }
    /// Walks forward into the box.
    void WalkIn() {
        character->movement = Vector2(0, 1);
        RunFor(1.5f, kDt);
        character->movement = Vector2(0);
    }
    Solvane::Frontline::JeckpackHolderManager* manager = nullptr;
    platform::Entity* boxEntity = nullptr;
    Solvane::Frontline::Jeckpack_Box* box = nullptr;
};

class JetpackPickupTest : public PickupFixture, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(JetpackPickupTest, OnlyThePlayersLayerTakesThePickup) {
    const PickupCase& c = GetParam();
    player->SetLayer(c.walkerLayer);
    movement->manaFly = 2.5f;
    WalkIn();
    // With the feet beyond 2 the front of the capsule is beyond 2.5, inside the box. A pickup that
    // was not taken was therefore refused, not missed.
    EXPECT_GT(Feet().z, 2.f) << "walked through the box";
    EXPECT_EQ(movement->manaFly, c.taken ? 5.f : 2.5f);
    EXPECT_EQ(boxEntity->ActiveSelf(), !c.taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, JetpackPickupTest,
                         ::testing::Values(PickupCase{"player_layer_6", 6, true},
                                           PickupCase{"default_layer", 0, false},
                                           PickupCase{"layer_7", 7, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PickupFixture, ABoxWithoutItsMovementFillsTheLiveOne) {
    box->movement = nullptr;
    // A different start from the 2.5 used above but the same end of 5: the pickup fills the tank
    // and does not add a fixed amount.
    movement->manaFly = 1;
    WalkIn();
    EXPECT_EQ(movement->manaFly, 5.f);
    EXPECT_FALSE(boxEntity->ActiveSelf());
}

struct ReturnCase {
    const char* name;
    float timeScale;
    float realSecondsToReturn;  // 0: never within the test
};

class PickupReturnTest : public PickupFixture, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(PickupReturnTest, ATakenPickupComesBackAfterTenSecondsOfGameTime) {
    const ReturnCase& c = GetParam();
    WalkIn();
    ASSERT_FALSE(boxEntity->ActiveSelf());
    // Changed only after the walk, which could not reach the box at scale 0.
    platform::Time::SetTimeScale(c.timeScale);
    // The ten seconds count from this call and not from the touch, which happened during the 1.5 s
    // walk: at scale 1 the box must still be gone after 9.8 s.
    manager->Delay_InitBox(box);
    if (c.realSecondsToReturn == 0) {
        // Three times the normal wait, in coarse steps to save frames.
        RunFor(30.f, 0.1f);
        EXPECT_FALSE(boxEntity->ActiveSelf()) << "paused time holds the pickup back";
        return;
    }
    // Checks a window around the due time: still gone 0.2 s before it and back 0.2 s after it,
    // which at scale 2 means 4.8 s and 5.2 s.
    RunFor(c.realSecondsToReturn - 0.2f, 0.05f);
    EXPECT_FALSE(boxEntity->ActiveSelf());
    RunFor(0.4f, 0.05f);
    EXPECT_TRUE(boxEntity->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PickupReturnTest,
                         ::testing::Values(ReturnCase{"scale_1", 1, 10},
                                           ReturnCase{"scale_0", 0, 0},
                                           ReturnCase{"scale_2", 2, 5}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace frontline_test
