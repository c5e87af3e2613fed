#pragma once
// Makes its entity follow another transform: position, rotation and local scale.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CopyTransform : public platform::Component {
  public:
    platform::Ref<platform::Transform> copy;   ///< the transform to follow
    platform::Ref<platform::Transform> local;  ///< own transform, set on creation

    void Awake() override;
    void Update() override;
};

}  // namespace Solvane::Frontline
