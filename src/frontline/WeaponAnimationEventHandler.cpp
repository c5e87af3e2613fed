/*
 * Picks the OnEjectCasing event out of the animation events it receives and passes it to the
 * weapon found in Awake; other events are ignored.
 */
#include "frontline/WeaponAnimationEventHandler.h"

#include "frontline/WeaponBehaviour.h"

namespace Solvane::Frontline {

void WeaponAnimationEventHandler::Awake() {
    weapon = GetComponent<WeaponBehaviour>();
}

void WeaponAnimationEventHandler::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.functionName == "OnEjectCasing") OnEjectCasing();
}

void WeaponAnimationEventHandler::OnEjectCasing() {
    if (weapon) weapon->EjectCasing();
}

}  // namespace Solvane::Frontline
