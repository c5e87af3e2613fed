/*
 * Checks the components around the player's movement: the late search for a character, crouch
 * input, the fuel gauge and the wall probe. PlayerFixture supplies the player, character and
 * movement, and the tests connect further components to them by hand. Crouch input is passed in
 * directly with a chosen phase, then frames with the fixed step kDt let the movement follow.
 * Position, crouch state, fill amount and logged errors are what the tests read back.
 */
#include <gmock/gmock.h>

#include "PlayerTestKit.h"
#include "frontline/CrouchingInput.h"
#include "frontline/PowerFlyImage.h"
#include "frontline/WallAvoidance.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Image.h"

namespace frontline_test {
namespace {

using platform::InputActionContext;
using platform::InputActionPhase;
using Solvane::Frontline::CrouchingInput;

// Fills in the phase alone; the rest of the context keeps its defaults.
InputActionContext Phase(InputActionPhase phase) {
    InputActionContext c;
    c.phase = phase;
    return c;
}

class MovementInputTest : public PlayerFixture {};

TEST_F(MovementInputTest, AMovementMadeBeforeItsCharacterFindsItOnTheFirstFrame) {
    // Must come before the Movement is added, so that its search cannot get a character from the
    // service.
    Solvane::Frontline::ServiceLocator::Initialize();  // no game-mode service
    ExpectError("IGameModeService not registered with ServiceLocator");
    platform::Entity& other = engine().ActiveScene().CreateEntity("other player");
    other.GetTransform().SetPosition(Vector3(10, 0.1f, 0));
    other.AddComponent<platform::CharacterController>().SetCenter(Vector3(0, 1, 0));
    // At this moment the entity carries no character, so the search made on waking comes up empty
    // and has to be repeated once frames run.
    auto& early = other.AddComponent<Solvane::Frontline::Movement>();
    auto& late = other.AddComponent<StubCharacter>();
    // Full forward input, which moves the entity along +z as checked below.
    late.movement = Vector2(0, 1);
    RunFor(1.f, kDt);
    EXPECT_EQ(early.playerCharacter.Get(), &late);
    EXPECT_GT(other.GetTransform().Position().z, 2.f) << "walks on the late character's input";
    EXPECT_EQ(log_->Count(platform::LogLevel::Error), 1) << "asked twice, said once";
}

// Hold to crouch: crouched while the input is held, standing again once released.
TEST_F(MovementInputTest, HoldToCrouchFollowsTheHeldInput) {
    auto& input = player->AddComponent<CrouchingInput>();
    input.characterBehaviour = character;
    input.movementBehaviour = movement;
    input.holdToCrouch = true;
    input.Crouch(Phase(InputActionPhase::Started));
    Frames(1, kDt);
    EXPECT_TRUE(movement->IsCrouching());
    input.Crouch(Phase(InputActionPhase::Performed));
    Frames(1, kDt);
    EXPECT_TRUE(movement->IsCrouching()) << "performed does not toggle while holding";
    input.Crouch(Phase(InputActionPhase::Canceled));
    // Standing up is given two frames, while crouching down was checked after one.
    Frames(2, kDt);
    EXPECT_FALSE(movement->IsCrouching());
}

TEST_F(MovementInputTest, ToggleCrouchOnPerformedOnlyWhileInputIsAccepted) {
    auto& input = player->AddComponent<CrouchingInput>();
    input.characterBehaviour = character;
    input.movementBehaviour = movement;
    // holdToCrouch is left at its default here, which makes Performed a toggle; the crouch shows
    // at once, before a frame has run.
    input.Crouch(Phase(InputActionPhase::Performed));
    EXPECT_TRUE(movement->IsCrouching());
    // An unlocked cursor means input is not accepted, so the next press must leave the player
    // crouching.
    character->cursorLocked = false;
    input.Crouch(Phase(InputActionPhase::Performed));
    Frames(1, kDt);
    EXPECT_TRUE(movement->IsCrouching());
    character->cursorLocked = true;
    // The same press now counts. Had the refused one been stored or applied late, the player would
    // not be going from crouching to standing here.
    input.Crouch(Phase(InputActionPhase::Performed));
    Frames(1, kDt);
    EXPECT_FALSE(movement->IsCrouching());
}

// A dead player's rig is switched off: crouch input then does nothing, and says nothing.
TEST_F(MovementInputTest, CrouchInputOnADeadPlayerDoesNothingQuietly) {
    auto& input = player->AddComponent<CrouchingInput>();
    input.characterBehaviour = character;
    input.movementBehaviour = movement;
    // The player crouches first, so that a toggle slipping through after the switch-off would show
    // as standing up.
    input.Crouch(Phase(InputActionPhase::Performed));
    ASSERT_TRUE(movement->IsCrouching());
    player->SetActive(false);
    // The component is called directly, so the phases reach it although its entity is inactive.
    // All three are sent because each can have its own effect.
    for (auto phase :
         {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled})
        input.Crouch(Phase(phase));
    Frames(2, kDt);
    EXPECT_TRUE(movement->IsCrouching());
    EXPECT_EQ(log_->Count(platform::LogLevel::Error), 0);
}

TEST_F(MovementInputTest, CrouchInputWithoutItsReferencesReports) {
    ExpectError("Component CrouchingInput on GameObject player has missing references");
    auto& input = player->AddComponent<CrouchingInput>();
    // Neither reference was assigned, so the call has to report and return without touching the
    // fixture's movement.
    input.Crouch(Phase(InputActionPhase::Performed));
    EXPECT_FALSE(movement->IsCrouching());
}

TEST_F(MovementInputTest, TheFuelGaugeShowsTheFuelLeft) {
    platform::Entity& hud = engine().ActiveScene().CreateEntity("gauge");
    auto& image = hud.AddComponent<platform::Image>();
    auto& gauge = hud.AddComponent<Solvane::Frontline::PowerFlyImage>();
    gauge.imageFlyPower = &image;
    gauge.movement = movement;
    // The gauge shows a share of the full amount: 2.5 giving 0.5 means that a full tank is 5.
    movement->manaFly = 2.5f;
    Frames(1, kDt);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-6f);
    // Refills the tank, so the next frame must show exactly 1.
    movement->InitFly();
    Frames(1, kDt);
    EXPECT_EQ(image.FillAmount(), 1.f);
}

// wallZ is the centre of the wall; its near face lies 0.1 m closer to the probe.
struct WallCase {
    const char* name;
    float wallZ;
    int wallLayer;
    bool hasWall;
};

class WallAvoidanceTest : public PlayerFixture, public ::testing::WithParamInterface<WallCase> {};

// The probe (radius 0.5, 1 m) looks along +z from 1.6 m up; walls are 0.2 m thick.
TEST_P(WallAvoidanceTest, FindsAWallOfItsLayersWithinTheProbe) {
    const WallCase& c = GetParam();
    // The near wall's face is at 1.2 - 0.1 = 1.1 m. That is beyond the 1 m length but within 1.5 m
    // once the radius of 0.5 is added, so the thickness of the probe matters. The far wall's face,
    // at 2.4 m, is out of reach either way. In height the wall spans 0 to 3 m, which covers the
    // eye at 1.6 m.
    Solid("wall", Vector3(0, 1.5f, c.wallZ), Vector3(4, 3, 0.2f), c.wallLayer);
    platform::Entity& eye = engine().ActiveScene().CreateEntity("eye");
    eye.GetTransform().SetPosition(Vector3(0, 1.6f, 0));
    auto& probe = eye.AddComponent<Solvane::Frontline::WallAvoidance>();
    probe.playerCamera = &eye.GetTransform();
    // Bit 9 alone is set, so the wall on layer 0 is missed although it stands at the same distance
    // as the one that is found.
    probe.layerMask = platform::LayerMask(1u << 9);
    Frames(2, kDt);
    EXPECT_EQ(probe.HasWall(), c.hasWall);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallAvoidanceTest,
                         ::testing::Values(WallCase{"near_wall", 1.2f, 9, true},
                                           WallCase{"far_wall", 2.5f, 9, false},
                                           WallCase{"near_wall_of_another_layer", 1.2f, 0, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace frontline_test
