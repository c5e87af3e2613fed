/*
 * Bends and swings each arm so that its hand reaches a target. Update reads the two arm weights
 * from the animator, and LateUpdate multiplies them into the configured weights and calls Compute
 * for each arm whose target and three joints are set. Compute starts from the joints' current
 * pose, so it has to run after the arms have been posed for the frame. It sets the elbow angle
 * first, then aims the whole arm, then turns the elbow towards the hint, and restores the hand's
 * rotation last.
 */
#include "frontline/CharacterKinematics.h"

#include <cmath>
#include <limits>

#include "frontline/Log.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

namespace Solvane::Frontline {

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
namespace math = platform::math;

namespace {

constexpr float kSqrEpsilon = 1e-8f;        ///< squared lengths below this count as zero
constexpr float kNormalizeEpsilon = 1e-5f;  ///< axes shorter than this are not normalised
constexpr float kHintPlaneShare = 0.001f;   ///< share of the squared arm length a bend must have

/// Angle opposite side a0 of a triangle with sides a0, a1, a2, radians.
float TriangleAngle(float a0, float a1, float a2) {
    // Law of cosines. The clamp keeps acos defined when no such triangle exists: sides 0.9, 0.3
    // and 0.3 give -3.5, which becomes -1 and so a straight arm of 180 degrees.
    return std::acos(math::Clamp((a1 * a1 + a2 * a2 - a0 * a0) / (a1 * a2) / 2.f, -1.f, 1.f));
}

bool Complete(const CharacterKinematics::Hierarchy& h) {
    return h[0] && h[1] && h[2];
}

}  // namespace

void CharacterKinematics::Update() {
    if (!characterAnimator) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    alphaLeft = characterAnimator->GetFloat("Alpha IK Hand Left");
    alphaRight = characterAnimator->GetFloat("Alpha IK Hand Right");
}

void CharacterKinematics::LateUpdate() {
    if (!characterAnimator) return;
    if (armLeftTarget && Complete(armLeftHierarchy))
        Compute(*armLeftHierarchy[0], *armLeftHierarchy[1], *armLeftHierarchy[2], *armLeftTarget,
                armLeftWeightPosition * alphaLeft, armLeftWeightRotation * alphaLeft);
    if (armRightTarget && Complete(armRightHierarchy))
        Compute(*armRightHierarchy[0], *armRightHierarchy[1], *armRightHierarchy[2],
                *armRightTarget, armRightWeightPosition * alphaRight,
                armRightWeightRotation * alphaRight);
}

void CharacterKinematics::Compute(Transform& root, Transform& mid, Transform& tip,
                                  const Transform& target, float weightPosition,
                                  float weightRotation) {
    const Vector3 positionOffset =
        maintainTargetPositionOffset ? tip.Position() - target.Position() : Vector3(0);
    const Quaternion rotationOffset = maintainTargetRotationOffset
                                          ? math::Inverse(target.Rotation()) * tip.Rotation()
                                          : Quaternion(1, 0, 0, 0);

    const Vector3 a = root.Position(), b = mid.Position(), c = tip.Position();
    const Vector3 targetPosition = target.Position() + positionOffset;
    const Quaternion targetRotation = target.Rotation() * rotationOffset;
    // Taken before any joint turns, because turning the root or mid carries the tip's rotation
    // along.
    const Quaternion tipRotation = math::Lerp(tip.Rotation(), targetRotation, weightRotation);

    const bool useHint = hint && weightHint > 0;
    const float w = math::Clamp01(weightPosition);
    // The weight moves the goal along the line from hand to target: 0 leaves it at the hand, 0.5
    // puts it halfway.
    const Vector3 t = c + w * (targetPosition - c);
    const Vector3 ab = b - a, bc = c - b, ac = c - a, at = t - a;
    const float lengthAb = glm::length(ab), lengthBc = glm::length(bc);

    // Both are the inner angle at the elbow: first for the present distance from shoulder to hand,
    // then for the distance wanted.
    const float oldAngle = TriangleAngle(glm::length(ac), lengthAb, lengthBc);
    const float newAngle = TriangleAngle(glm::length(at), lengthAb, lengthBc);

    // The bend axis; a straight arm falls back to the hint's plane, then the target's, then up.
    Vector3 axis = glm::cross(ab, bc);
    if (math::SqrMagnitude(axis) < kSqrEpsilon)
        axis = useHint ? glm::cross(hint->Position() - a, bc) : Vector3(0);
    if (math::SqrMagnitude(axis) < kSqrEpsilon) axis = glm::cross(at, bc);
    if (math::SqrMagnitude(axis) < kSqrEpsilon) axis = Vector3(0, 1, 0);
    const float axisLength = glm::length(axis);
    axis = axisLength > kNormalizeEpsilon ? axis / axisLength : Vector3(0);

    // Turning the forearm by the difference sets the new elbow angle. From 90 to 120 degrees it
    // turns by -30 about the bend axis, which opens the arm.
    if (axis != Vector3(0))
        mid.SetRotation(glm::angleAxis(oldAngle - newAngle, axis) * mid.Rotation());

    // Read after the elbow turn: the hand now has the right distance from the shoulder, or the
    // nearest the arm can reach, so one swing of the root brings it onto the goal's direction.
    const Vector3 tipBeforeRoot = tip.Position();
    root.SetRotation(math::FromToRotation(tipBeforeRoot - a, at) * root.Rotation());

    if (useHint && math::SqrMagnitude(tipBeforeRoot - a) > 0) {
        // Both vectors are flattened against the shoulder-to-hand line, so the turn between them
        // moves the elbow around that line and leaves the hand in place.
        const Vector3 n = math::Normalized(tip.Position() - a);
        const Vector3 bend = math::ProjectOnPlane(mid.Position() - a, n);
        const Vector3 pole = math::ProjectOnPlane(hint->Position() - a, n);
        const float reach = lengthAb + lengthBc;
        // A nearly straight arm has no reliable elbow direction. With a reach of 0.6 the squared
        // bend must exceed 0.00036, a bend of about 0.019.
        if (math::SqrMagnitude(bend) > reach * reach * kHintPlaneShare &&
            math::SqrMagnitude(pole) > 0) {
            Quaternion r = math::FromToRotation(bend, pole);
            // Scaling only x, y and z keeps the axis and shrinks the angle once normalised, though
            // not in proportion: 90 degrees at weight 0.5 becomes about 53.
            r.x *= weightHint;
            r.y *= weightHint;
            r.z *= weightHint;
            const float length = glm::length(r);
            r = length < std::numeric_limits<float>::epsilon() ? Quaternion(1, 0, 0, 0)
                                                               : r / length;
            root.SetRotation(r * root.Rotation());
        }
    }

    tip.SetRotation(tipRotation);
}

}  // namespace Solvane::Frontline
