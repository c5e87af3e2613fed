#pragma once
// Where the parts of the first-person arms model sit, shared by the model and by the clips that
// move it. Everything is in the space of the arms' pivot, which at rest is the camera's: x right,
// y up, z forward, metres.
#include <array>

#include "platform/core/Math.h"

namespace content::templates {

/// Transform paths below the arms' animator entity. Each layer of the arms animator moves its
/// own node, so the layers add up: the locomotion bob, the shot kick, the holster drop, the
/// weapon lowered by a wall, and inside them the pivot that the actions turn.
namespace arms_path {
inline constexpr const char* kBob = "Bob";
inline constexpr const char* kKick = "Bob/Kick";
inline constexpr const char* kLower = "Bob/Kick/Lower";
inline constexpr const char* kLowered = "Bob/Kick/Lower/Lowered";
inline constexpr const char* kPivot = "Bob/Kick/Lower/Lowered/Pivot";
inline constexpr const char* kLeftUpper = "Bob/Kick/Lower/Lowered/Pivot/Left Upper Arm";
inline constexpr const char* kLeftFore = "Bob/Kick/Lower/Lowered/Pivot/Left Upper Arm/Left Forearm";
inline constexpr const char* kLeftHand =
    "Bob/Kick/Lower/Lowered/Pivot/Left Upper Arm/Left Forearm/Left Hand";
}  // namespace arms_path

/// One arm: shoulder, elbow and hand joints, and where the fingers point.
struct ArmPose {
    platform::Vector3 shoulder, elbow, hand;
    platform::Vector3 handForward;
};

/// The right hand on the rifle's grip, the left one under its handguard.
inline const ArmPose kRightArmRest{
    {0.3f, -0.5f, 0.0f}, {0.28f, -0.42f, 0.24f}, {0.16f, -0.31f, 0.46f}, {-0.25f, 0.45f, 1}};
inline const ArmPose kLeftArmRest{
    {-0.28f, -0.55f, 0.1f}, {-0.06f, -0.42f, 0.5f}, {0.11f, -0.27f, 0.8f}, {0.5f, 0.3f, 0.5f}};
/// Where the held weapon sits (its grip in the right hand), and its magazine's rest place.
inline const platform::Vector3 kWeaponRest{0.16f, -0.18f, 0.6f};
inline const platform::Vector3 kMagazineRest{0, -0.06f, 0.07f};

/// Local rotations of the upper arm, forearm and hand that point the arm's joints through
/// pose (the upper arm in the pivot's space, each joint relative to its parent).
std::array<platform::Quaternion, 3> ArmRotations(const ArmPose& pose);

}  // namespace content::templates
