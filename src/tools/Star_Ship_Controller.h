#pragma once
// The spaceship the player boards and flies. Parked, the character walks about it; boarded,
// the character is hidden and seated, the ship's camera and controls take over and the ship
// flies where its camera looks: any push of the flight joystick flies at full speed along the
// view, a released joystick leaves the ship coasting on its last velocity, drags turn the
// camera pivot (without a pitch limit) and a held roll control rolls the body. Leaving brings
// the character and its controls back, standing upright where the seat is.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
class Entity;
class Joystick;
class Rigidbody;
class Transform;
}  // namespace platform
class CameraInputHandle;

class Star_Ship_Controller : public platform::Component {
  public:
    platform::Ref<platform::Entity> player;            ///< the first-person character
    platform::Ref<platform::Entity> uI_Ship;           ///< the ship's controls
    platform::Ref<platform::Entity> uI_Play;           ///< the on-foot controls
    platform::Ref<platform::Transform> pos_player;     ///< seat of the character while flying
    platform::Ref<platform::Transform> rot_transform;  ///< pivot turned by drags; holds the camera
    platform::Ref<platform::Joystick> joystick;        ///< the flight joystick
    float speed = 5;                                   ///< flight speed, metres per second
    platform::Ref<platform::Camera> mainCamera;        ///< the ship camera
    bool isFly = false;                                ///< the ship is being flown
    float sensitivity = 0;                             ///< degrees per unit of drag
    platform::Ref<CameraInputHandle> m_cameraInputHandle;  ///< the drag vector
    platform::Ref<platform::Rigidbody> rb;                 ///< the ship's body
    float rotateSpeed = 1;      ///< roll rate, degrees per second (signed)
    float currentRotation = 0;  ///< the roll angle being applied, degrees
    bool isRot = false;         ///< a roll control is held

    /// Board: the character and its controls hidden, the character seated, the ship camera
    /// and controls shown.
    void OnShip();
    /// Leave: the character, out of its seat, and its controls shown, the ship's hidden.
    void EndShip();
    /// Press of a roll control, with its signed rate in degrees per second.
    void OnRot(float _rot_Speed);
    /// Release of a roll control.
    void EndRot();
    /// Turns the pivot: pitch down by sensitivity × y, yaw right by sensitivity × x.
    void CamControl(float x, float y);

    void Start() override;
    void Update() override;
};
