#pragma once
// The alternate rig's camera. A horizontal drag turns the rig body (its parent) about the
// vertical; a vertical drag adds to an accumulated drag that pitches the camera, clamped to
// maxVerticalAngle while the accumulation itself is not limited, so a drag past the limit has to
// be undone before the camera moves again. It shakes, looks at points and toggles between
// perspective and orthographic views. Its sensitivity comes from the preference "sensitivity".
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
}
class CameraInputHandle;
class Player;

class CameraControl : public platform::Component {
  public:
    /// The live camera control, set on creation.
    static platform::Ref<CameraControl> ins;

    platform::Ref<platform::Camera> m_camera;
    float maxVerticalAngle = 80;    ///< pitch limit, degrees
    float sensitivity = 0.5f;       ///< degrees per unit of drag
    float _mouseVerticalValue = 0;  ///< accumulated vertical drag
    float verticalAngle = 0;        ///< current pitch, degrees
    platform::Ref<Player> player;
    platform::Ref<CameraInputHandle> m_cameraInputHandle;

    /// Turns the parent by x and pitches the camera by the accumulated drag plus y.
    void CamControl(float x, float y);
    /// Shakes the camera's position (strength (1, 0, 1)) and rotation (strength, degrees) for
    /// duration seconds with vibrato, fading out.
    void CameShake(const platform::Vector3& strength, float duration, int vibrato);
    /// Turns the camera towards a world point.
    void LookAt(const platform::Vector3& target);
    /// Toggles orthographic (size 4) and perspective (field of view 60).
    void ChangeProjectionCam();
    /// The accumulated vertical drag.
    float MouseVerticalValue() const { return _mouseVerticalValue; }
    /// Adds value to the accumulated vertical drag when it is not 0.
    void MouseVerticalValue(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
};
