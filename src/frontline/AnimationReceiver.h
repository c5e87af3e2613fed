#pragma once
// Receives the arms clips' events on a demonstration model. Every event the player's arms
// handle is accepted here and does nothing, except the magazine drop, which goes to the
// model's demonstration component when it has one.
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterDemonstration;

class AnimationReceiver : public platform::Component, public platform::AnimationEventReceiver {
  public:
    platform::Ref<CharacterDemonstration> characterDemonstration;  ///< found on creation

    void Awake() override;
    void OnAnimationEvent(const platform::AnimationEvent& animationEvent) override;

    void OnEjectCasing() {}
    void OnAmmunitionFill(int) {}
    void OnSetActiveKnife(int) {}
    void OnGrenade() {}
    void OnSetActiveMagazine(int) {}
    void OnAnimationEndedBolt() {}
    void OnAnimationEndedReload() {}
    void OnAnimationEndedGrenadeThrow() {}
    void OnAnimationEndedMelee() {}
    void OnAnimationEndedInspect() {}
    void OnAnimationEndedHolster() {}
    void OnSlideBack(int) {}
    /// 0 lets the magazine go; any other value brings it back.
    void OnDropMagazine(int drop);
};

}  // namespace Solvane::Frontline
