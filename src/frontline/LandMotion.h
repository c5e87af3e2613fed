#pragma once
// A motion of the landing. Its fields are set by the scene; the applier of this game does not
// tick it, so it only carries its springs and references.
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

class LandMotion : public SpringPairMotion {
  public:
    platform::Ref<FeelManager> feelManager;
    platform::Ref<MovementBehaviour> movementBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    std::shared_ptr<const ACurves> playedCurves;
    float landingTime = 0;
};

}  // namespace Solvane::Frontline
