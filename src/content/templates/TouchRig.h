#pragma once
// The alternate touch rig and its drone as the scene editor puts them together: a toy figure
// on a capsule with its player, controller, input and jump flag, its camera at eye height with
// the camera control, and a quadcopter with four spinning rotors and a camera of its own.
// Only the rig's parts; the scene binds them to the on-screen controls.
#include "platform/core/Math.h"

namespace platform {
class Camera;
class CharacterController;
class Entity;
class Scene;
}  // namespace platform
class CameraControl;
class Drone;
class Jump_Player;
class Player;
class PlayerController;
class PlayerInput;

namespace content::templates {

/// The rig's capsule, metres; its position is the capsule's centre.
inline constexpr float kTouchRigHeight = 1.8f;
inline constexpr float kTouchRigRadius = 0.4f;

struct TouchRigParts {
    platform::Entity* root = nullptr;  ///< the rig body, on the player's layer
    platform::CharacterController* capsule = nullptr;
    Player* player = nullptr;
    PlayerController* controller = nullptr;
    PlayerInput* input = nullptr;
    Jump_Player* jump = nullptr;
    platform::Camera* camera = nullptr;  ///< "MainCamera"; it does not draw the rig's own body
    CameraControl* cameraControl = nullptr;
};

/// Builds the rig at root (already placed: its position is where the capsule's centre is).
TouchRigParts BuildTouchRig(platform::Entity& root);

struct DroneParts {
    platform::Entity* root = nullptr;
    Drone* drone = nullptr;
    platform::Camera* camera = nullptr;  ///< off until the drone flies
};

/// Builds a drone hovering at position, facing yaw degrees.
DroneParts BuildDrone(platform::Scene& scene, const platform::Vector3& position, float yaw);

}  // namespace content::templates
