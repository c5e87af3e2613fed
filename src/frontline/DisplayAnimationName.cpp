/*
 * Polls the animator's layer 0 and copies the name of the first clip listed there to the label.
 */
#include "frontline/DisplayAnimationName.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Solvane::Frontline {

void DisplayAnimationName::Awake() {
    cachedAnimator = GetComponent<platform::Animator>();
}

void DisplayAnimationName::Update() {
    if (!cachedAnimator || !currentAnimationText) return;
    const auto clips = cachedAnimator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty()) return;
    // Comparing first means the label is written only when the clip name changes.
    if (currentAnimationText->GetText() != clips.front().clipName)
        currentAnimationText->SetText(clips.front().clipName);
}

}  // namespace Solvane::Frontline
