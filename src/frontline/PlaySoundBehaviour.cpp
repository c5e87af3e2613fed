#include "frontline/PlaySoundBehaviour.h"

#include "frontline/IAudioManagerService.h"
#include "frontline/ServiceLocator.h"

namespace Solvane::Frontline {

void PlaySoundBehaviour::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&,
                                      int) {
    if (!audioManagerService) {
        // The locator logs a missing service; this state then stays silent.
        try {
            audioManagerService = &ServiceLocator::Current().Get<IAudioManagerService>();
        } catch (const InvalidOperationError&) {
            return;
        }
    }
    audioManagerService->PlayOneShot(clip, settings);
}

}  // namespace Solvane::Frontline
