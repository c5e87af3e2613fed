#pragma once
// Collects the motions of its entity. In this game it does not evaluate them: after every
// frame it only pins the entity's local pose to zero (Override) or leaves it as it is (Add).
#include <vector>

#include "frontline/ApplyMode.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class Motion;

class MotionApplier : public platform::Component {
  public:
    ApplyMode applyMode = ApplyMode::Override;
    std::vector<platform::Ref<Motion>> motions;
    platform::Ref<platform::Transform> thisTransform;  ///< own transform, set on creation
    float nextUpdate = 0;                              ///< kept for the scenes; not read

    /// Adds a motion to motions.
    void Subscribe(Motion& motion);

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Solvane::Frontline
