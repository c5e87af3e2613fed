/*
 * Turns drag into a view direction split over two transforms: yaw goes to the parent body, pitch
 * to this object. Update polls the input handle while the player may be controlled and passes the
 * drag to CamControl, which recomputes the pitch from the running total on every call. Shaking and
 * looking at a point act on m_camera when it is set and on this object otherwise.
 */
#include "controls/CameraControl.h"

#include "controls/CameraInputHandle.h"
#include "controls/Player.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

platform::Ref<CameraControl> CameraControl::ins;

namespace {
constexpr const char* kSensitivityKey = "sensitivity";
// Stored on the first start, when the preference is missing.
constexpr float kFirstSensitivity = 0.5f;
constexpr float kOrthographicSize = 4.f;      // metres, half the view's height
constexpr float kPerspectiveFov = 60.f;       // degrees
constexpr float kShakeRandomness = 90.f;      // degrees
const platform::Vector3 kShakeMove(1, 0, 1);  // metres per axis
}  // namespace

void CameraControl::Awake() {
    ins = this;
}

void CameraControl::Start() {
    // The first start stores the default and keeps the scene's value for this run.
    if (!platform::PlayerPrefs::HasKey(kSensitivityKey)) {
        platform::PlayerPrefs::SetFloat(kSensitivityKey, kFirstSensitivity);
        platform::PlayerPrefs::Save();
    } else {
        sensitivity = platform::PlayerPrefs::GetFloat(kSensitivityKey);
    }
}

void CameraControl::Update() {
    Player* rig = player.Get();
    if (!rig || !rig->canControl || !m_cameraInputHandle) return;
    // While the drone flies, the drag turns the drone, not the rig.
    if (rig->controlState == ControlState::DroneControl) return;
    const platform::Vector2 touch = m_cameraInputHandle->PlayerJoystickOutputVector();
    CamControl(touch.x, touch.y);
}

void CameraControl::CamControl(float x, float y) {
    if (y != 0) _mouseVerticalValue += y;
    platform::Transform& self = GetTransform();
    if (platform::Transform* body = self.Parent()) {
        // Only the yaw is carried over, so pitch or roll on the body is dropped on every call,
        // even when x is 0.
        const float yaw = body->EulerAngles().y;
        body->SetRotation(platform::math::Euler(0, yaw + sensitivity * x, 0));
    }
    // Pitch runs against the drag: at sensitivity 0.5 a total of 100 gives -50 degrees, while 200
    // gives 100 and is held at -80 under the default limit. The total is stored unscaled, so a new
    // sensitivity also shifts the present pitch.
    const float a = _mouseVerticalValue * sensitivity;
    if (a > maxVerticalAngle)
        verticalAngle = -maxVerticalAngle;
    else if (a < -maxVerticalAngle)
        verticalAngle = maxVerticalAngle;
    else
        verticalAngle = -a;
    self.SetLocalRotation(platform::math::Euler(verticalAngle, 0, 0));
}

void CameraControl::MouseVerticalValue(float value) {
    if (value != 0) _mouseVerticalValue += value;
}

void CameraControl::CameShake(const platform::Vector3& strength, float duration, int vibrato) {
    platform::Camera* camera = m_camera.Get();
    platform::Transform& t = camera ? camera->GetTransform() : GetTransform();
    platform::Tween::ShakePosition(t, duration, kShakeMove, vibrato, kShakeRandomness, false, true);
    platform::Tween::ShakeRotation(t, duration, strength, vibrato, kShakeRandomness, true);
}

// If the turned transform is this object's own, the next CamControl call replaces its rotation
// with the accumulated pitch.
void CameraControl::LookAt(const platform::Vector3& target) {
    platform::Camera* camera = m_camera.Get();
    (camera ? camera->GetTransform() : GetTransform()).LookAt(target);
}

void CameraControl::ChangeProjectionCam() {
    platform::Camera* camera = m_camera.Get();
    if (!camera) return;
    const bool orthographic = !camera->Orthographic();
    // Each switch sets the size or angle again, so values changed elsewhere do not survive it.
    camera->SetOrthographic(orthographic);
    if (orthographic)
        camera->SetOrthographicSize(kOrthographicSize);
    else
        camera->SetFieldOfView(kPerspectiveFov);
}
