#pragma once
// Feeds the lean input axis to the arms animator.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
struct InputActionContext;
}  // namespace platform

namespace Solvane::Frontline {

class CharacterBehaviour;

class LeaningInput : public platform::Component {
  public:
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    float leaningInput = 0;  ///< the lean axis
    bool isLeaning = false;

    void Update() override;
    /// The lean input action's handler.
    void Lean(const platform::InputActionContext& context);
};

}  // namespace Solvane::Frontline
