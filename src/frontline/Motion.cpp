/*
 * Subscribes a motion to its preset applier, or to one found on its entity.
 */
#include "frontline/Motion.h"

#include "frontline/MotionApplier.h"

namespace Solvane::Frontline {

void Motion::Awake() {
    if (!motionApplier) motionApplier = GetComponent<MotionApplier>();
    if (motionApplier) motionApplier->Subscribe(*this);
}

}  // namespace Solvane::Frontline
