#pragma once
// A debugging label: the name of the clip its entity's animator plays on the first layer,
// kept while no clip plays.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace Solvane::Frontline {

class DisplayAnimationName : public platform::Component {
  public:
    platform::Ref<platform::Text> currentAnimationText;  ///< the label written
    platform::Ref<platform::Animator> cachedAnimator;    ///< this entity's, taken on creation

    void Awake() override;
    void Update() override;
};

}  // namespace Solvane::Frontline
