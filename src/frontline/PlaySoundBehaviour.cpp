#include "frontline/PlaySoundBehaviour.h"

#include "frontline/IAudioManagerService.h"
#include "frontline/ServiceLocator.h"

namespace Solvane::Frontline {

void PlaySoundBehaviour::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&,
                                      int) {
    // Without the service (the locator says so) this state stays silent.
    if (!audioManagerService)
        audioManagerService = ServiceLocator::Current().Find<IAudioManagerService>(*this);
    if (!audioManagerService) return;
    audioManagerService->PlayOneShot(clip, settings);
}

}  // namespace Solvane::Frontline
