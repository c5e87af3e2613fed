#include "frontline/FootstepPlayer.h"

#include <glm/geometric.hpp>

#include "audio/SFXManager.h"
#include "frontline/Log.h"
#include "frontline/Movement.h"
#include "frontline/MovementBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace Solvane::Frontline {

void FootstepPlayer::Awake() {
    if (!audioSource) return;
    audioSource->SetClip(audioClipWalking);
    audioSource->SetLoop(true);
}

void FootstepPlayer::Update() {
    if (!characterAnimator || !movementBehaviour || !audioSource) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    platform::AudioSource& source = *audioSource;
    const bool flying = movement && movement->isFly;
    const platform::Vector3 velocity = movementBehaviour->GetVelocity();

    if (movementBehaviour->IsGrounded() && glm::dot(velocity, velocity) > minVelocityMagnitude) {
        source.SetClip(characterAnimator->GetBool("Running") ? audioClipRunning : audioClipWalking);
        if (!source.IsPlaying()) source.Play();
    } else if (source.IsPlaying() && !flying) {
        source.Pause();
    } else if (flying) {
        source.SetClip(audioClipFlying);
        // A flight loop that already plays keeps playing, even with effects switched off.
        if (source.IsPlaying()) return;
        source.Play();
    }

    // Scenes without a sound front have never had their effects switched off.
    if (SFXManager::ins && !SFXManager::ins->isSFX) source.Pause();
}

}  // namespace Solvane::Frontline
