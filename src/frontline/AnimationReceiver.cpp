#include "frontline/AnimationReceiver.h"

#include <string_view>

#include "frontline/CharacterDemonstration.h"

namespace Solvane::Frontline {

void AnimationReceiver::Awake() {
    characterDemonstration = GetEntity().GetComponent<CharacterDemonstration>();
}

void AnimationReceiver::OnAnimationEvent(const platform::AnimationEvent& e) {
    // The other events of the arms clips are the player's business; a demonstration model
    // accepts them silently.
    if (std::string_view(e.functionName) == "OnDropMagazine") OnDropMagazine(e.intParameter);
}

void AnimationReceiver::OnDropMagazine(int drop) {
    if (characterDemonstration) characterDemonstration->DropMagazine(drop == 0);
}

}  // namespace Solvane::Frontline
