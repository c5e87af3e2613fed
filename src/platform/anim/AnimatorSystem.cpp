/*
 * Keeps a list of animator pointers it does not own and walks it once per PostUpdate, with
 * stepping_ telling Remove whether it may shrink the list or must leave a null for the walk to
 * clear.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace platform {

void AnimatorSystem::PostUpdate() {
    const TimeState& clock = engine_.Clock();
    stepping_ = true;
    // Animators enabled by a handler during this walk wait for the next frame.
    const std::size_t count = animators_.size();
    // Indexing survives a reallocation when Add grows the vector mid-walk; iterators would not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime
                                                                  : clock.deltaTime);
    }
    stepping_ = false;
    std::erase(animators_, nullptr);
}

// A repeated Add keeps one entry, so no animator is stepped twice in one walk.
void AnimatorSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing mid-walk would shift later entries down, skipping one and leaving count too large.
    if (stepping_)
        *it = nullptr;
    else
        animators_.erase(it);
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                  [](Animator* a) { return a != nullptr; }));
}

}  // namespace platform
