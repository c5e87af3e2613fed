// The crosshair: the size, alphas and scale each state of the player asks for, the easing of a
// tick by one frame's delta time, the size spring's limits, and a crosshair missing its parts.
#include <gtest/gtest.h>

#include <optional>

#include "HudKit.h"
#include "frontline/interface/Crosshair.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace hud_test;
using platform::Vector2;
using platform::Vector3;
using Solvane::Frontline::Interface::Crosshair;
using Targets = Crosshair::Targets;

// Checks how the crosshair follows the player. ComputeTargets turns the player's state into a
// wanted size, two alphas and a scale; a tick then eases the stored alphas and scale towards them,
// writes them to the canvas groups and the transform, and sends the size through a spring to the
// root's rectangle. The targets are tested by calling ComputeTargets directly, the rest by running
// ticks or frames. The player has to exist before the crosshair, which finds its movement
// component on the character.
class CrosshairFixture : public HudFixture {
  protected:
    // A crosshair with its parts; the shots of a burst add ten units each, up to 100 at ten.
    Crosshair& MakeCrosshair() {
        MakePlayer();
        Crosshair& c = MakeElement<Crosshair>("Crosshair");
        platform::Entity& e = c.GetEntity();
        c.mainRectTransform = e.AddComponent<platform::RectTransform>();
        c.crosshairCanvasGroup = e.CreateChild("Lines").AddComponent<platform::CanvasGroup>();
        c.dotCanvasGroup = e.CreateChild("Dot").AddComponent<platform::CanvasGroup>();
        // Straight tangents keep the curve in proportion between its keys: 4 shots give 40.
        c.spreadIncrease.AddKey(0, 0, platform::KeyTangent::Linear);
        c.spreadIncrease.AddKey(10, 100, platform::KeyTangent::Linear);
        return c;
    }
};

// What the player is doing; everything else at rest on the ground.
struct PlayerState {
    bool aiming = false, holstered = false, running = false, crouching = false;
    bool grounded = true;
    float vertical = 0;  ///< m/s
    Vector2 input{0};
    std::int32_t shots = 0;
    bool reloading = false, inspecting = false, meleeing = false, throwing = false, lowered = false;
};

// The four numbers of the expected targets are the size, the alpha of the lines, the alpha of the
// dot and the scale.
struct TargetCase {
    const char* name;
    PlayerState state;
    Targets expected;  ///< from the defaults: rest 50, jump +50, crouch -20, walk 25, run +15
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class CrosshairTargets : public CrosshairFixture, public testing::WithParamInterface<TargetCase> {};

// Reads the targets without a tick, so neither easing nor the spring's limits come in. That is why
// a crouched size of 30 is right here, although the spring is never sent below 50.
TEST_P(CrosshairTargets, FollowThePlayersState) {
    const PlayerState& s = GetParam().state;
    Crosshair& crosshair = MakeCrosshair();
    HudCharacter& c = *player.character;
    c.aiming = s.aiming;
    c.holstered = s.holstered;
    c.running = s.running;
    c.crouching = s.crouching;
    c.movement = s.input;
    c.shotsFired = s.shots;
    c.reloading = s.reloading;
    c.inspecting = s.inspecting;
    c.meleeing = s.meleeing;
    c.throwing = s.throwing;
    c.lowered = s.lowered;
    player.movement->grounded = s.grounded;
    player.movement->velocity = Vector3(0, s.vertical, 0);
    // The grounded and velocity values set above reach the crosshair through this reference, so
    // the test stops here if it was not found.
    ASSERT_EQ(crosshair.movementBehaviour.Get(), player.movement) << "found on the character";

    const Targets t = crosshair.ComputeTargets();
    const Targets& e = GetParam().expected;
    EXPECT_FLOAT_EQ(t.size, e.size);
    EXPECT_FLOAT_EQ(t.crosshairAlpha, e.crosshairAlpha);
    EXPECT_FLOAT_EQ(t.dotAlpha, e.dotAlpha);
    EXPECT_FLOAT_EQ(t.scale, e.scale);
}

// Running in a fall gives 50 + 15 + 50 = 115, while rising at 0.5 adds only half the jump: 50 + 15
// + 25 = 90. A rise adds the jump times its speed, capped at the whole jump, but a fall as slow as
// 0.05 already adds all of it. Walking adds 25 times the squared length of the input, so (0.5,
// 0.5) gives 0.5 x 25 = 12.5 and 62.5 in all. Aiming leaves out the running and crouching terms
// and stays at 50.
INSTANTIATE_TEST_SUITE_P(
    States, CrosshairTargets,
    testing::Values(
        TargetCase{"at_rest", {}, {50, 1, 1, 1}},
        TargetCase{"aiming_fades_everything_and_shrinks_even_running_and_crouched",
                   {.aiming = true, .running = true, .crouching = true},
                   {50, 0, 0, 0}},
        TargetCase{"holstered_keeps_only_the_dot", {.holstered = true}, {50, 0, 1, 0}},
        TargetCase{"holstered_and_crouched", {.holstered = true, .crouching = true}, {30, 0, 1, 0}},
        TargetCase{"running_on_the_ground", {.running = true}, {65, 0.6f, 1, 1}},
        TargetCase{"running_while_falling",
                   {.running = true, .grounded = false, .vertical = -2},
                   {115, 0.6f, 1, 1}},
        TargetCase{"running_while_rising_slowly",
                   {.running = true, .grounded = false, .vertical = 0.5f},
                   {90, 0.6f, 1, 1}},
        TargetCase{"walking_forward", {.input = Vector2(0, 1)}, {75, 1, 1, 1}},
        TargetCase{"walking_half_diagonally_counts_the_squares",
                   {.input = Vector2(0.5f, 0.5f)},
                   {62.5f, 1, 1, 1}},
        TargetCase{"falling_slowly_adds_the_whole_jump",
                   {.grounded = false, .vertical = -0.05f},
                   {100, 1, 1, 1}},
        TargetCase{"rising_adds_the_jump_in_proportion",
                   {.grounded = false, .vertical = 0.4f},
                   {70, 1, 1, 1}},
        TargetCase{"rising_fast_adds_no_more_than_the_jump",
                   {.grounded = false, .vertical = 3},
                   {100, 1, 1, 1}},
        TargetCase{"at_the_top_of_a_jump_nothing_is_added", {.grounded = false}, {50, 1, 1, 1}},
        TargetCase{"in_the_air_the_movement_input_counts_not",
                   {.grounded = false, .vertical = -1, .input = Vector2(1, 0)},
                   {100, 1, 1, 1}},
        TargetCase{"crouched", {.crouching = true}, {30, 1, 1, 1}},
        TargetCase{"crouch_walking", {.crouching = true, .input = Vector2(1, 0)}, {55, 1, 1, 1}},
        TargetCase{"four_shots_of_a_burst", {.shots = 4}, {90, 1, 1, 1}},
        TargetCase{"reloading", {.reloading = true}, {50, 0.6f, 1, 1}},
        TargetCase{"inspecting", {.inspecting = true}, {50, 0.6f, 1, 1}},
        TargetCase{"knife_attack", {.meleeing = true}, {50, 0.6f, 1, 1}},
        TargetCase{"throwing_a_grenade", {.throwing = true}, {50, 0.6f, 1, 1}},
        TargetCase{"weapon_lowered", {.lowered = true}, {50, 0.6f, 1, 1}}),
    CaseName<TargetCase>);

// A tick eases by the delta time of its own frame only: at 1/16 s frames the scale moves
// 7/16 of the way (14/16 at time scale 2), the dot (rate 50) all the way.
struct EaseCase {
    const char* name;
    float timeScale;
    // Both cases cover a quarter second of game time, 4 x 1/16 or 2 x 2/16, which makes one tick.
    int framesPerTick;
    // The rate of 7 times one frame's delta: 7 x 1/16, and 7 x 2/16 at double speed. Easing by the
    // whole quarter second would give 1.75, clamped to 1, and fail the test.
    float scaleAfterOneTick;
};

void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class CrosshairEasing : public CrosshairFixture, public testing::WithParamInterface<EaseCase> {};

TEST_P(CrosshairEasing, EachTickEasesByOneFramesDeltaTime) {
    const EaseCase& c = GetParam();
    Crosshair& crosshair = MakeCrosshair();
    platform::Time::SetTimeScale(c.timeScale);
    EXPECT_EQ(crosshair.crosshairVisibility, 1.f) << "the lines start shown";
    EXPECT_EQ(crosshair.crosshairLocalScale, 0.f) << "at scale 0";

    Frames(c.framesPerTick, kFrame);
    const float dt = kFrame * c.timeScale;
    EXPECT_FLOAT_EQ(crosshair.crosshairLocalScale, c.scaleAfterOneTick);
    // 50 x 1/16 is above 3 and is clamped to 1, so the dot arrives in a single tick.
    EXPECT_FLOAT_EQ(crosshair.dotVisibility, 1);
    EXPECT_FLOAT_EQ(crosshair.crosshairVisibility, 1);
    EXPECT_EQ(crosshair.GetTransform().LocalScale(), Vector3(c.scaleAfterOneTick));
    EXPECT_FLOAT_EQ(crosshair.crosshairCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(crosshair.dotCanvasGroup->alpha, 1);

    // Aiming: the lines and the scale ease down by the same share, the dot is gone.
    player.character->aiming = true;
    Frames(c.framesPerTick, kFrame);
    // The share left after one step: 9/16 at time scale 1 and 2/16 at 2. The scale thus goes from
    // 7/16 to 63/256 in the first case.
    const float keep = 1 - platform::math::Clamp01(dt * 7);
    EXPECT_FLOAT_EQ(crosshair.crosshairLocalScale, c.scaleAfterOneTick * keep);
    EXPECT_FLOAT_EQ(crosshair.crosshairVisibility, keep);
    EXPECT_FLOAT_EQ(crosshair.dotVisibility, 0);
    EXPECT_FLOAT_EQ(crosshair.dotCanvasGroup->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, CrosshairEasing,
                         testing::Values(EaseCase{"scale_1", 1.f, 4, 7.f / 16.f},
                                         EaseCase{"scale_2", 2.f, 2, 14.f / 16.f}),
                         CaseName<EaseCase>);

// With a time scale of 0 the delta time is 0 and nothing eases, so both values keep their starting
// 0 through 60 frames.
TEST_F(CrosshairFixture, StandsStillWhileTimeDoes) {
    Crosshair& crosshair = MakeCrosshair();
    platform::Time::SetTimeScale(0);
    Frames(60, kFrame);
    EXPECT_EQ(crosshair.crosshairLocalScale, 0.f);
    EXPECT_EQ(crosshair.dotVisibility, 0.f);
}

// The spring aims at the size kept within (50, 200); the root takes the spring's value, which
// is still on its way.
TEST_F(CrosshairFixture, TheSpringAimsAtTheSizeWithinItsLimits) {
    Crosshair& crosshair = MakeCrosshair();
    HudCharacter& c = *player.character;
    const struct {
        const char* what;
        bool crouching, running, grounded;
        float forward, vertical;
        std::int32_t shots;
        float end;
    } cases[] = {
        {"crouched: 30 is raised to 50", true, false, true, 0, 0, 0, 50},
        {"walking: 75", false, false, true, 1, 0, 0, 75},
        {"a long burst running in the air: 215 is lowered to 200", false, true, false, 0, -1, 10,
         200},
    };
    // The cases share one crosshair, so each sets all the fields again. The spring's target
    // depends on the present state alone, while its current value carries over from the case
    // before. The last case sums 50 + 15 + 50 + 100 = 215 before the limit.
    for (const auto& k : cases) {
        c.crouching = k.crouching;
        c.running = k.running;
        c.movement = Vector2(0, k.forward);
        c.shotsFired = k.shots;
        player.movement->grounded = k.grounded;
        player.movement->velocity = Vector3(0, k.vertical, 0);
        Tick();
        EXPECT_EQ(crosshair.springCrosshairSizeDelta.end, Vector3(k.end)) << k.what;
        // The root is compared with the spring's current value, as it need not have reached the
        // target after one tick.
        const Vector3 value = crosshair.springCrosshairSizeDelta.currentValue;
        EXPECT_EQ(crosshair.mainRectTransform->sizeDelta, Vector2(value.x, value.y)) << k.what;
    }
}

TEST_F(CrosshairFixture, WithoutItsPartsItChangesNothingAndSaysSoAtEachTick) {
    MakePlayer();
    Crosshair& crosshair = MakeElement<Crosshair>("Crosshair");
    ExpectError("Component Crosshair on GameObject Crosshair has missing references");
    Tick();
    Tick();
    EXPECT_EQ(log_->Messages(platform::LogLevel::Error).size(), 2u);
    EXPECT_EQ(crosshair.crosshairLocalScale, 0.f);
    EXPECT_EQ(crosshair.dotVisibility, 0.f);
    // Even the spring's target is still 0, where a player at rest would set it to 50, so the tick
    // gives up before it eases or aims anything.
    EXPECT_EQ(crosshair.springCrosshairSizeDelta.end, Vector3(0));
}

}  // namespace
