#pragma once
// Sits on the animated arms model and hands the events of its clips to the player character:
// the ones that do their work at the right frame (casing, ammunition, grenade, knife, magazine,
// slide) and the ones that end an action.
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;

class CharacterAnimationEventHandler : public platform::Component,
                                       public platform::AnimationEventReceiver {
  public:
    platform::Ref<CharacterBehaviour> playerCharacter;  ///< from the game-mode service

    void Awake() override;
    void OnAnimationEvent(const platform::AnimationEvent& animationEvent) override;

    void OnEjectCasing();
    void OnAmmunitionFill(int amount);
    void OnSetActiveKnife(int active);
    void OnGrenade();
    void OnSetActiveMagazine(int active);
    void OnAnimationEndedBolt();
    void OnAnimationEndedReload();
    void OnAnimationEndedGrenadeThrow();
    void OnAnimationEndedMelee();
    void OnAnimationEndedInspect();
    void OnAnimationEndedHolster();
    void OnSlideBack(int back);
};

}  // namespace Solvane::Frontline
