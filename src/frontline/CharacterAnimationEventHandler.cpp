/*
 * Dispatches clip events to the player character. OnAnimationEvent compares the event's function
 * name with a fixed set of strings and calls the matching handler, which forwards to the
 * playerCharacter reference that the handlers share. Awake has to fill that reference from the
 * game-mode service first; while it is empty, events are dropped without a message. Nothing is
 * queued or stored here, so an event takes effect within the call that delivers it.
 */
#include "frontline/CharacterAnimationEventHandler.h"

#include <string_view>

#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/ServiceLocator.h"

namespace Solvane::Frontline {

void CharacterAnimationEventHandler::Awake() {
    // With no service found the reference keeps its earlier value, and the null tests in the
    // handlers cover an empty one.
    if (auto* modes = ServiceLocator::Current().Find<IGameModeService>(*this))
        playerCharacter = modes->GetPlayerCharacter();
}

void CharacterAnimationEventHandler::OnAnimationEvent(const platform::AnimationEvent& e) {
    const std::string_view name = e.functionName;
    // Four events use this number: the ammunition amount and the knife, magazine and slide flags.
    // The others ignore it.
    const int i = e.intParameter;
    // Names must match the clips' function names letter for letter; an unknown name falls through
    // the chain without effect. An "OnSlideBack" event carrying 1, for example, ends in
    // SetSlideBack(1).
    if (name == "OnEjectCasing")
        OnEjectCasing();
    else if (name == "OnAmmunitionFill")
        OnAmmunitionFill(i);
    else if (name == "OnSetActiveKnife")
        OnSetActiveKnife(i);
    else if (name == "OnGrenade")
        OnGrenade();
    else if (name == "OnSetActiveMagazine")
        OnSetActiveMagazine(i);
    else if (name == "OnAnimationEndedBolt")
        OnAnimationEndedBolt();
    else if (name == "OnAnimationEndedReload")
        OnAnimationEndedReload();
    else if (name == "OnAnimationEndedGrenadeThrow")
        OnAnimationEndedGrenadeThrow();
    else if (name == "OnAnimationEndedMelee")
        OnAnimationEndedMelee();
    else if (name == "OnAnimationEndedInspect")
        OnAnimationEndedInspect();
    else if (name == "OnAnimationEndedHolster")
        OnAnimationEndedHolster();
    else if (name == "OnSlideBack")
        OnSlideBack(i);
}

void CharacterAnimationEventHandler::OnEjectCasing() {
    if (playerCharacter) playerCharacter->EjectCasing();
}

void CharacterAnimationEventHandler::OnAmmunitionFill(int amount) {
    // Zero must be passed on too, since it asks for a full magazine rather than for no rounds.
    if (playerCharacter) playerCharacter->FillAmmunition(amount);
}

void CharacterAnimationEventHandler::OnSetActiveKnife(int active) {
    if (playerCharacter) playerCharacter->SetActiveKnife(active);
}

void CharacterAnimationEventHandler::OnGrenade() {
    if (playerCharacter) playerCharacter->Grenade();
}

void CharacterAnimationEventHandler::OnSetActiveMagazine(int active) {
    if (playerCharacter) playerCharacter->SetActiveMagazine(active);
}

void CharacterAnimationEventHandler::OnAnimationEndedBolt() {
    if (playerCharacter) playerCharacter->AnimationEndedBolt();
}

void CharacterAnimationEventHandler::OnAnimationEndedReload() {
    if (playerCharacter) playerCharacter->AnimationEndedReload();
}

void CharacterAnimationEventHandler::OnAnimationEndedGrenadeThrow() {
    if (playerCharacter) playerCharacter->AnimationEndedGrenadeThrow();
}

void CharacterAnimationEventHandler::OnAnimationEndedMelee() {
    if (playerCharacter) playerCharacter->AnimationEndedMelee();
}

void CharacterAnimationEventHandler::OnAnimationEndedInspect() {
    if (playerCharacter) playerCharacter->AnimationEndedInspect();
}

void CharacterAnimationEventHandler::OnAnimationEndedHolster() {
    if (playerCharacter) playerCharacter->AnimationEndedHolster();
}

void CharacterAnimationEventHandler::OnSlideBack(int back) {
    if (playerCharacter) playerCharacter->SetSlideBack(back);
}

}  // namespace Solvane::Frontline
