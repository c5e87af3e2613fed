#pragma once
// The first-person player as the scene editor would put it in a map: the capsule with the
// character and its movement, the camera holder with the world camera, and under it the
// second camera that draws only the arms and the weapon (so they never sink into walls), with
// the arms model of rigid parts holding the inventory of the whole arsenal and the
// arms-and-weapon animator.
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Animator;
class Camera;
class CharacterController;
class Entity;
class Transform;
}  // namespace platform
namespace Solvane::Frontline {
class Character;
class Inventory;
class LaserToggleInput;
class LowerWeapon;
class Movement;
class Weapon;
}  // namespace Solvane::Frontline

namespace content::templates {

/// Layer of the arms and the weapon: only the depth camera draws it.
inline constexpr int kArmsLayer = 9;
/// Capsule of the player, metres.
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kPlayerRadius = 0.35f;
/// Vertical field of view of the world camera, degrees.
inline constexpr float kWorldFieldOfView = 70.f;

/// The parts of a built rig other builders wire to (canvas controls, managers, tests).
struct PlayerRigParts {
    platform::Entity* root = nullptr;  ///< "Player": the capsule, on the player layer
    platform::CharacterController* controller = nullptr;
    Solvane::Frontline::Character* character = nullptr;
    Solvane::Frontline::Movement* movement = nullptr;
    platform::Entity* cameraHolder = nullptr;  ///< eye height above the capsule's feet
    platform::Camera* cameraWorld = nullptr;   ///< "Main Camera"
    platform::Camera* cameraDepth = nullptr;   ///< "Depth Camera": arms and weapon only
    platform::Animator* armsAnimator = nullptr;
    platform::Entity* arms = nullptr;    ///< the animated arms model (the animator's entity)
    platform::Entity* weapon = nullptr;  ///< "Weapon": holds the inventory in the right hand
    Solvane::Frontline::Inventory* inventory = nullptr;  ///< the arsenal, on weapon
    /// The inventory's weapons in its order: spawn gun, firearms 1 .. 18, tool guns 19 + n.
    std::vector<Solvane::Frontline::Weapon*> weapons;
    platform::Entity* magazine = nullptr;  ///< of the weapon equipped at start
    platform::Entity* muzzle = nullptr;    ///< its barrel's tip, forward along +z
    Solvane::Frontline::LowerWeapon* lowerWeapon = nullptr;
    Solvane::Frontline::LaserToggleInput* laserToggle = nullptr;
    platform::Entity* knife = nullptr;  ///< in the left hand; hidden until a knife attack
    std::array<platform::Transform*, 3> armLeft{};   ///< upper arm, forearm, hand
    std::array<platform::Transform*, 3> armRight{};  ///< upper arm, forearm, hand
};

/// Builds the rig into root (a fresh entity of the scene being built), its feet at root's
/// position, facing root's forward.
PlayerRigParts BuildPlayerRig(platform::Entity& root);

}  // namespace content::templates
