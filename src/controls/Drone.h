#pragma once
// The alternate rig's drone. While its rig is in drone control it flies on the rig's controls:
// the joystick moves it along its heading, a drag turns it (sideways) and tilts its camera
// (up and down, clamped), the climb and descend buttons change its height, and it hovers at its
// height otherwise. Its own camera shows the view while it flies; handing control back switches
// the view to the rig's camera. It collides with the world as a small capsule.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
class CharacterController;
class Transform;
}  // namespace platform
class CameraInputHandle;
class InputControl;

class Drone : public platform::Component {
  public:
    platform::Ref<InputControl> inputControl;                ///< its joystick moves the drone
    platform::Ref<CameraInputHandle> cameraInputHandle;      ///< its drag turns the drone
    platform::Ref<platform::Camera> droneCamera;             ///< the view while flying (a child)
    platform::Ref<platform::Camera> rigCamera;               ///< the view on foot
    platform::Ref<platform::CharacterController> capsule;    ///< what is moved; none: the entity
    std::vector<platform::Ref<platform::Transform>> rotors;  ///< spun about their local up
    float speed = 6;                                         ///< m/s at full joystick
    float climbSpeed = 3;      ///< m/s up or down while a climb button is held
    float sensitivity = 0.5f;  ///< degrees per unit of drag
    float maxPitch = 60;       ///< camera tilt limit, degrees
    float rotorSpeed = 1440;   ///< degrees per second
    bool isUp = false;         ///< climb button held
    bool isDown = false;       ///< descend button held

    /// Gives the drone the controls and the view (true) or hands them back (false).
    void SetControlled(bool controlled);
    bool Controlled() const { return controlled_; }
    /// Camera tilt, degrees (positive looks down).
    float Pitch() const { return pitch_; }

    void OnUp() { isUp = true; }
    void EndUp() { isUp = false; }
    void OnDown() { isDown = true; }
    void EndDown() { isDown = false; }

    void Start() override;
    void Update() override;

  private:
    void Fly(float dt);
    bool controlled_ = false;
    float pitch_ = 0;
};
