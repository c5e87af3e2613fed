/*
 * Each frame Update either hands both hands to Reach, which gives them full weight and copies the
 * target's pose into the IK goal, or zeroes the weights so the goals stop pulling.
 */
#include "controls/Animator_Ik.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

namespace {
void Reach(platform::Animator& animator, platform::IKGoal hand,
           const platform::Ref<platform::Transform>& target) {
    const platform::Transform* t = target.Get();
    // Without a target the hand keeps the weights and goal it already had.
    if (!t) return;
    animator.SetIKPositionWeight(hand, 1);
    animator.SetIKRotationWeight(hand, 1);
    animator.SetIKPosition(hand, t->Position());
    animator.SetIKRotation(hand, t->Rotation());
}
}  // namespace

void Animator_Ik::Update() {
    platform::Animator* a = animator.Get();
    if (!a) return;
    if (ikActive) {
        Reach(*a, platform::IKGoal::RightHand, rightHandObj);
        Reach(*a, platform::IKGoal::LeftHand, leftHandObj);
        return;
    }
    for (platform::IKGoal hand : {platform::IKGoal::RightHand, platform::IKGoal::LeftHand}) {
        a->SetIKPositionWeight(hand, 0);
        a->SetIKRotationWeight(hand, 0);
    }
    a->SetLookAtWeight(0);
}
