#pragma once
// The alternate touch rig's root. Each frame it reads the drone button of its input control to
// choose between walking the rig and flying its drone, and walks the rig while on foot. Death
// and a forced look direction take control away until it is given back or the rig is enabled
// again.
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Drone;
class InputControl;
class PlayerController;
class PlayerInput;

class Player : public platform::Component {
  public:
    /// The live rig; the most recently created one replaces an earlier one.
    static platform::Ref<Player> ins;

    ControlState controlState = ControlState::PlayerControl;
    platform::Ref<PlayerInput> playerInput;
    platform::Ref<InputControl> inputControl;
    platform::Ref<PlayerController> playerController;
    /// The drone flown under ControlState::DroneControl; none: the state changes, nothing flies.
    platform::Ref<Drone> drone;
    bool canControl = true;  ///< input is applied

    void IsControl(bool value) { canControl = value; }
    void IsDie() { canControl = false; }
    /// The same as IsDie(); the delay is not used.
    void IsDie(float timeDelay);
    /// Starts a sprint.
    void X2Speed();
    /// Puts the rig at position and rotation with its capsule switched off meanwhile.
    void PlayerTeleport(const platform::Vector3& position, const platform::Quaternion& rotation);
    /// Sets the camera's accumulated vertical drag.
    void SetVerticalValue(float value);
    /// Takes control away and turns the camera to world Euler angles (degrees).
    void LookDirection(const platform::Vector3& eulerAngles);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
