/*
 * Reapplies one of two pacing pairs every frame, so flipping limit takes effect at the next
 * Update.
 */
#include "core/flow/LimitFramerate.h"

#include "platform/core/Application.h"

namespace Solvane::Frontline {

void LimitFramerate::Awake() {
    // Must be read before Update first overwrites them, or the limited values would be restored.
    defaultVSync = platform::Application::VSyncCount();
    defaultTargetFramerate = platform::Application::TargetFrameRate();
}

void LimitFramerate::Update() {
    if (limit) {
        platform::Application::SetVSyncCount(0);
        platform::Application::SetTargetFrameRate(framerate);
    } else {
        platform::Application::SetVSyncCount(defaultVSync);
        platform::Application::SetTargetFrameRate(defaultTargetFramerate);
    }
}

}  // namespace Solvane::Frontline
