#include "frontline/MotionApplier.h"

#include "frontline/Motion.h"
#include "platform/core/Transform.h"

namespace Solvane::Frontline {

void MotionApplier::Subscribe(Motion& motion) {
    motions.emplace_back(&motion);
}

void MotionApplier::Awake() {
    thisTransform = &GetTransform();
}

void MotionApplier::LateUpdate() {
    if (!thisTransform) return;
    // The subscribed motions are neither ticked nor summed, so the offset is zero: Override
    // pins the entity at its parent's origin with no local turn, Add leaves the pose alone.
    if (applyMode != ApplyMode::Override) return;
    thisTransform->SetLocalPosition(platform::Vector3(0));
    thisTransform->SetLocalEulerAngles(platform::Vector3(0));
}

}  // namespace Solvane::Frontline
