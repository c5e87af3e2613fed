#include <gmock/gmock.h>

#include <cmath>

#include "PlayerTestKit.h"
#include "frontline/CameraHeight.h"
#include "frontline/CameraLook.h"

namespace frontline_test {
namespace {

using platform::Quaternion;
using Solvane::Frontline::CameraHeight;
using Solvane::Frontline::CameraLook;

/// Pitch of a rotation about x alone, degrees (positive looks down).
float Pitch(const Quaternion& q) {
    return 2.f * glm::degrees(std::atan(q.x / q.w));
}

// The camera stands 1.6 m up under the player, as in the rig.
class CameraFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        camera = &engine().ActiveScene().CreateEntity("camera");
        camera->GetTransform().SetParent(&player->GetTransform(), false);
        camera->GetTransform().SetLocalPosition(Vector3(0, 1.6f, 0));
    }
    platform::Entity* camera = nullptr;
};

// ---- Look ----------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    bool smooth;
    float lookY;  // per frame
    float timeScale;
    float pitch;  // expected after a second
};

class CameraLookTest : public CameraFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CameraLookTest, PitchStopsAtTheClampAndYawIsFree) {
    const LookCase& c = GetParam();
    CameraLook& look = camera->AddComponent<CameraLook>();
    look.smooth = c.smooth;
    Frames(1, kDt);  // first frame: takes the character and the rotations
    ASSERT_EQ(look.playerCharacter.Get(), character);
    platform::Time::SetTimeScale(c.timeScale);
    character->look = Vector2(10, c.lookY);  // 10 degrees of yaw a frame
    RunFor(1.f, kDt);                        // 60 frames: 600 degrees of yaw
    EXPECT_NEAR(Pitch(camera->GetTransform().LocalRotation()), c.pitch, 0.05f);
    if (c.timeScale == 0) {
        EXPECT_LT(platform::math::Angle(player->GetTransform().Rotation(), Quaternion(1, 0, 0, 0)),
                  0.01f);
    } else {
        // A movement turns as far at any time scale: once a frame, not once a physics step.
        const float frames = std::round(1.f / kDt);
        const Quaternion expected = platform::math::AngleAxis(10.f * frames, Vector3(0, 1, 0));
        EXPECT_LT(platform::math::Angle(look.rotationCharacter, expected), 0.05f);
        // Eased a share t = 25 / 60 of the way a frame, the pose trails its target by the
        // steady lag of 10 degrees a frame: 10 (1 - t) / t.
        const float t = 25.f * kDt;
        EXPECT_NEAR(platform::math::Angle(player->GetTransform().Rotation(), expected),
                    c.smooth ? 10.f * (1.f - t) / t : 0.f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraLookTest,
                         ::testing::Values(LookCase{"look_up_to_the_clamp", false, 5, 1, -60},
                                           LookCase{"look_down_to_the_clamp", false, -5, 1, 60},
                                           LookCase{"within_the_clamp", false, 0.5f, 1, -30},
                                           LookCase{"smooth_up_to_the_clamp", true, 5, 1, -60},
                                           LookCase{"paused", false, 5, 0, 0},
                                           LookCase{"double_time_within_the_clamp", false, 0.5f, 2,
                                                    -30}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CameraFixture, AnUnlockedCursorTurnsNothing) {
    CameraLook& look = camera->AddComponent<CameraLook>();
    Frames(1, kDt);
    character->cursorLocked = false;
    character->look = Vector2(10, 10);
    RunFor(0.5f, kDt);
    EXPECT_EQ(camera->GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(look.rotationCamera, Quaternion(1, 0, 0, 0));
}

// ---- Height --------------------------------------------------------------------------------

struct HeightCase {
    const char* name;
    float timeScale;
};

class CameraHeightTest : public CameraFixture, public ::testing::WithParamInterface<HeightCase> {};

// Crouched (capsule 1 m), the camera eases from 1.8 m towards 0.9 m at a rate of 12 per second
// of game time.
TEST_P(CameraHeightTest, EasesTowardsNineTenthsOfTheCapsuleOnScaledTime) {
    const float scale = GetParam().timeScale;
    CameraHeight& height = camera->AddComponent<CameraHeight>();
    height.characterController = capsule;
    Frames(1, kDt);
    EXPECT_NEAR(height.height, 1.8f, 1e-5f) << "standing: already at 0.9 x 2 m";
    platform::Time::SetTimeScale(scale);
    movement->Crouch(true);
    Frames(1, kDt);
    const float t = std::min(12.f * kDt * scale, 1.f);
    EXPECT_NEAR(height.height, 1.8f + (0.9f - 1.8f) * t, 1e-5f);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3(0, height.height, 0));
    RunFor(2.f, kDt);
    EXPECT_NEAR(height.height, scale == 0 ? 1.8f : 0.9f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CameraHeightTest,
                         ::testing::Values(HeightCase{"scale_1", 1}, HeightCase{"scale_0", 0},
                                           HeightCase{"scale_2", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CameraFixture, CameraHeightWithoutACapsuleReportsAndStays) {
    ExpectError("Component CameraHeight on GameObject camera has missing references");
    camera->AddComponent<CameraHeight>();
    Frames(3, kDt);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3(0, 1.6f, 0));
}

}  // namespace
}  // namespace frontline_test
