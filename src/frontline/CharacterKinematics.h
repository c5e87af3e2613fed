#pragma once
// Puts both hands of the arms model on their targets after every frame with an analytic
// two-bone inverse kinematics solve (upper arm, forearm, hand), weighted by two animator
// parameters so animations can hand the arms back and forth.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class CharacterKinematics : public platform::Component {
  public:
    using Hierarchy = std::array<platform::Ref<platform::Transform>, 3>;

    platform::Ref<platform::Animator> characterAnimator;  ///< carries the two weights
    platform::Ref<platform::Transform> armLeftTarget;
    float armLeftWeightPosition = 1.f;
    float armLeftWeightRotation = 1.f;
    Hierarchy armLeftHierarchy;  ///< upper arm, forearm, hand
    platform::Ref<platform::Transform> armRightTarget;
    float armRightWeightPosition = 1.f;
    float armRightWeightRotation = 1.f;
    Hierarchy armRightHierarchy;
    platform::Ref<platform::Transform> hint;  ///< elbow pole shared by both arms; may be none
    float weightHint = 0;
    bool maintainTargetPositionOffset = false;  ///< keep the hand's offset from its target
    bool maintainTargetRotationOffset = false;
    float alphaLeft = 0;  ///< left weight read from the animator this frame
    float alphaRight = 0;

    void Update() override;
    void LateUpdate() override;

    /// Solves one arm towards target with the given weights (0..1).
    void Compute(platform::Transform& root, platform::Transform& mid, platform::Transform& tip,
                 const platform::Transform& target, float weightPosition, float weightRotation);
};

}  // namespace Solvane::Frontline
