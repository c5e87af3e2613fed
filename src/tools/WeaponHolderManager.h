#pragma once
// Owns the weapon boxes of a map. On its first frame the boxes trade places at random, so a
// map offers its weapons somewhere new each time it opens; a taken box comes back only when
// something asks for it (the tutorial's weapon point).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Entity;
}
class Switch_Gun_Box;

class WeaponHolderManager : public platform::Component {
  public:
    /// Seconds of game time before a taken box comes back.
    static constexpr float kReturnDelay = 10.f;

    std::vector<platform::Vector3> pos;                         ///< the places, recorded at start
    std::vector<platform::Ref<platform::Entity>> objects;       ///< the boxes; emptied at start
    std::vector<platform::Ref<platform::Entity>> objectsTaget;  ///< the boxes, shuffled

    /// Records every box's place, shuffles the boxes and puts box i on place i.
    void Start() override;

    /// Waits kReturnDelay seconds of game time, then shows the box again.
    platform::Routine InitBox(platform::Ref<Switch_Gun_Box> box);
    /// Starts InitBox on this manager.
    void Delay_InitBox(platform::Ref<Switch_Gun_Box> box);
};
