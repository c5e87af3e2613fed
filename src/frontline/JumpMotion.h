#pragma once
// A motion of the jump take-off and the rise. Its fields are set by the scene; the applier of this
// game does not tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/ACurves.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "frontline/SpringPairMotion.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class FeelManager;
class MovementBehaviour;

class JumpMotion : public SpringPairMotion {
  public:
    platform::Ref<FeelManager> feelManager;
    platform::Ref<MovementBehaviour> movementBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    std::shared_ptr<const ACurves> playedCurves;
};

}  // namespace Solvane::Frontline
