#include "frontline/JeckpackHolderManager.h"

#include "frontline/Jeckpack_Box.h"

namespace Solvane::Frontline {

platform::Routine JeckpackHolderManager::InitBox(platform::Ref<Jeckpack_Box> jeckpack) {
    co_await platform::Seconds{kReturnDelay};
    // The pickup may have gone with its scene while we waited.
    if (jeckpack) jeckpack->GetEntity().SetActive(true);
}

void JeckpackHolderManager::Delay_InitBox(platform::Ref<Jeckpack_Box> jeckpack) {
    StartRoutine(InitBox(std::move(jeckpack)));
}

}  // namespace Solvane::Frontline
