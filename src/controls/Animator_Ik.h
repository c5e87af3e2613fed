#pragma once
// Puts a humanoid animator's hands on two target objects while ikActive; otherwise the hands
// and the look-at are released (weights 0). Applied every frame.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class Animator_Ik : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    bool ikActive = false;
    platform::Ref<platform::Transform> rightHandObj;
    platform::Ref<platform::Transform> leftHandObj;

    void Update() override;
};
