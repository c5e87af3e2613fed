#pragma once
// Keeps the jetpack pickups of a map and brings a taken one back after a delay.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Solvane::Frontline {

class Jeckpack_Box;

class JeckpackHolderManager : public platform::Component {
  public:
    /// Seconds of game time before a taken pickup comes back.
    static constexpr float kReturnDelay = 10.f;

    std::vector<platform::Ref<Jeckpack_Box>> jeckpack_Boxes;

    /// Waits kReturnDelay seconds of game time, then shows the pickup again.
    platform::Routine InitBox(platform::Ref<Jeckpack_Box> jeckpack);
    /// Starts InitBox on this manager.
    void Delay_InitBox(platform::Ref<Jeckpack_Box> jeckpack);
};

}  // namespace Solvane::Frontline
