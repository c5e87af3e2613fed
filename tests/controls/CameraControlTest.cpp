/*
 * Exercises the rig's camera control: drags that yaw the body and pitch the camera, the shake, the
 * projection toggle, look-at and the stored sensitivity. Some tests call the control directly and
 * read the result at once. Others feed the look panel or start a shake and then step frames,
 * because the effect arrives with the frame update. The sensitivity preference is read at
 * start-up, so what is stored before the first step matters.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"

namespace rig_test {
namespace {

// ---- The pitch clamp with the accumulated drag -------------------------------------------------

struct DragStep {
    float y;              // vertical drag of this step
    float accumulated;    // expected accumulated drag after it
    float verticalAngle;  // expected pitch, degrees
};

// Sensitivity 1, limit 30: the pitch follows the drag until the limit, the accumulation goes on
// past it, and the camera leaves the limit only once the drag has been undone that far.
const DragStep kDrags[] = {
    {20, 20, -20}, {20, 40, -30},  {-5, 35, -30}, {-10, 25, -25},
    {0, 25, -25},  {-60, -35, 30}, {5, -30, 30},  {1, -29, 29},
};

TEST_F(RigFixture, APitchPastTheLimitStaysThereUntilTheDragIsUndoneAsFar) {
    cameraControl->sensitivity = 1;
    cameraControl->maxVerticalAngle = 30;
    int i = 0;
    // The rows run on one rig, so each starts from the drag the row before it left. After 20 and
    // 20 the sum is 40 and the pitch holds at -30; undoing 5 leaves 35, still at the limit, and
    // undoing 10 more gives 25 and a pitch of -25.
    for (const DragStep& s : kDrags) {
        SCOPED_TRACE("step " + std::to_string(i++));
        cameraControl->CamControl(0, s.y);
        EXPECT_FLOAT_EQ(cameraControl->MouseVerticalValue(), s.accumulated);
        EXPECT_FLOAT_EQ(cameraControl->verticalAngle, s.verticalAngle);
        // Compared as a turn round the circle, since the Euler reading of a -20 pitch may come
        // back as 340.
        const Vector3 pitch = platform::math::EulerAngles(camera->GetTransform().LocalRotation());
        EXPECT_NEAR(platform::math::DeltaAngle(pitch.x, s.verticalAngle), 0, 1e-3f);
    }
}

TEST_F(RigFixture, AHorizontalDragTurnsTheRigBodyByTheSensitivityAboutTheVertical) {
    cameraControl->sensitivity = 0.5f;
    rig->GetTransform().SetRotation(platform::math::Euler(0, 350, 0));
    cameraControl->CamControl(40, 0);  // 20 degrees: past 360 it wraps
    const Vector3 e = rig->GetTransform().EulerAngles();
    EXPECT_NEAR(e.y, 10, 1e-3f);
    EXPECT_NEAR(platform::math::DeltaAngle(e.x, 0), 0, 1e-3f);
    EXPECT_NEAR(platform::math::DeltaAngle(e.z, 0), 0, 1e-3f);
}

TEST_F(RigFixture, TheMouseVerticalValueAddsWhatIsWrittenUnlessItIsZero) {
    cameraControl->MouseVerticalValue(4);
    cameraControl->MouseVerticalValue(0);
    cameraControl->MouseVerticalValue(-1.5f);
    EXPECT_FLOAT_EQ(cameraControl->MouseVerticalValue(), 2.5f);
    player->SetVerticalValue(-7);  // the rig sets it outright
    EXPECT_FLOAT_EQ(cameraControl->MouseVerticalValue(), -7.f);
}

TEST_F(RigFixture, TheLookPanelsDragTurnsTheRigEachFrameButNotWhileControlIsTakenAway) {
    cameraControl->sensitivity = 1;
    look->_speedRotate = 1;
    Step(1);
    // One drag event, one frame to apply it, then the release. At speed 1 and sensitivity 1 a
    // delta of 12 turns the rig 12 degrees.
    auto drag = [this] {
        platform::PointerEventData data;
        data.pointerId = -200;  // look units, as the desktop feeds them
        data.delta = Vector2(12, 0);
        look->OnDrag(data);
        Step(1);
        look->OnPointerUp(data);
    };
    drag();
    EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 12, 1e-3f);
    player->IsDie();
    drag();
    EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 12, 1e-3f);
    player->IsControl(true);
    // The drag made without control is dropped, not saved up: 12 + 12 gives 24, where a delayed
    // one would give 36.
    drag();
    EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 24, 1e-3f);
}

// ---- Shake, look-at and projection -------------------------------------------------------------

struct ShakeCase {
    const char* name;
    float timeScale;
    bool moves;
};

void PrintTo(const ShakeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShakeTest : public RigFixture, public testing::WithParamInterface<ShakeCase> {};

const ShakeCase kShakes[] = {
    {"normal_time", 1, true}, {"double_time", 2, true}, {"frozen_time", 0, false}};

TEST_P(ShakeTest, TheShakeMovesTheCameraAcrossAndTurnsItThenPutsItBack) {
    const ShakeCase& c = GetParam();
    Step(1);
    // The rest pose is taken after the first frame and before the shake, as the offsets and turns
    // below are measured from it.
    const Vector3 home = camera->GetTransform().LocalPosition();
    const platform::Quaternion facing = camera->GetTransform().LocalRotation();
    platform::Time::SetTimeScale(c.timeScale);
    controller->PlayerShake();  // strength (10, 0, -30) degrees over 1 s, 5 shakes a second
    float largest = 0, sideways = 0, turned = 0;
    for (int i = 0; i < 20; ++i) {
        Step(1);
        const Vector3 off = camera->GetTransform().LocalPosition() - home;
        EXPECT_NEAR(off.y, 0, 1e-5f) << "no vertical shake";
        EXPECT_LE(std::abs(off.x), 1.f + 1e-4f);
        EXPECT_LE(std::abs(off.z), 1.f + 1e-4f);
        largest = std::max(largest, platform::math::Magnitude(off));
        sideways = std::max(sideways, std::abs(off.x) + std::abs(off.z));
        turned =
            std::max(turned, platform::math::Angle(facing, camera->GetTransform().LocalRotation()));
    }
    // At time scale 0 the shake does not advance, so the pose must match exactly and there is no
    // return to wait for.
    if (!c.moves) {
        EXPECT_EQ(largest, 0.f);
        EXPECT_EQ(turned, 0.f);
        return;
    }
    EXPECT_GT(sideways, 0.05f);
    EXPECT_GT(turned, 1.f);
    // Turns of 10 and 30 degrees about two perpendicular axes combine to about 31.6 at most, which
    // leaves a small margin below 35.
    EXPECT_LE(turned, 35.f);
    RunFor(1.2f);
    EXPECT_NEAR(platform::math::Magnitude(camera->GetTransform().LocalPosition() - home), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rig, ShakeTest, testing::ValuesIn(kShakes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigFixture, TheProjectionTogglesBetweenAnOrthographicFourAndAPerspectiveSixty) {
    // Both start away from the values the toggle sets. Going orthographic leaves the 45 alone, and
    // coming back sets 60 instead of restoring 45.
    camera->SetFieldOfView(45);
    camera->SetOrthographicSize(9);
    cameraControl->ChangeProjectionCam();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.f);
    cameraControl->ChangeProjectionCam();
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.f);
}

TEST_F(RigFixture, LookAtTurnsTheCameraTowardsThePoint) {
    Step(1);
    const Vector3 eye = camera->GetTransform().Position();
    cameraControl->LookAt(eye + Vector3(5, 0, 0));
    const Vector3 f = camera->GetTransform().Forward();
    EXPECT_NEAR(f.x, 1, 1e-4f);
}

// ---- The "sensitivity" preference ------------------------------------------------------------

TEST_F(RigFixture, TheFirstStartStoresHalfButKeepsTheScenesSensitivityUntilTheNextStart) {
    ASSERT_FALSE(platform::PlayerPrefs::HasKey("sensitivity"));
    cameraControl->sensitivity = 2;
    Step(1);
    EXPECT_FLOAT_EQ(cameraControl->sensitivity, 2.f);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("sensitivity"), 0.5f);

    // The preference outlives the rebuilt rig. Setting 2 again means the 0.5 read below can come
    // only from the store.
    Restart();
    Build();
    cameraControl->sensitivity = 2;
    Step(1);
    EXPECT_FLOAT_EQ(cameraControl->sensitivity, 0.5f);
}

TEST_F(RigFixture, AStoredSensitivityIsUsedAndLeftAsItIs) {
    // Stored before the first step, which is when the value is picked up in place of the scene's
    // 2.
    platform::PlayerPrefs::SetFloat("sensitivity", 1.25f);
    cameraControl->sensitivity = 2;
    Step(1);
    EXPECT_FLOAT_EQ(cameraControl->sensitivity, 1.25f);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("sensitivity"), 1.25f);
}

}  // namespace
}  // namespace rig_test
