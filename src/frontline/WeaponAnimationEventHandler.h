#pragma once
// Sits on the weapon model and hands its clips' casing event to the weapon.
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class WeaponBehaviour;

class WeaponAnimationEventHandler : public platform::Component,
                                    public platform::AnimationEventReceiver {
  public:
    platform::Ref<WeaponBehaviour> weapon;  ///< found on the same entity on creation

    void Awake() override;
    void OnAnimationEvent(const platform::AnimationEvent& animationEvent) override;
    void OnEjectCasing();
};

}  // namespace Solvane::Frontline
