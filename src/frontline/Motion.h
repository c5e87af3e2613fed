#pragma once
// A procedural motion of the camera or the held item: a location and Euler-angle offset that
// a motion applier may use. A motion subscribes to the applier on its entity when it is made.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class MotionApplier;

class Motion : public platform::Component {
  public:
    float alpha = 1.f;                           ///< weight of the motion
    platform::Ref<MotionApplier> motionApplier;  ///< the applier on the same entity when not set

    void Awake() override;

    /// Advances the motion one frame.
    virtual void Tick() = 0;
    /// Location offset, metres.
    virtual platform::Vector3 GetLocation() = 0;
    /// Rotation offset, Euler degrees.
    virtual platform::Vector3 GetEulerAngles() = 0;

    float Alpha() const { return alpha; }
};

}  // namespace Solvane::Frontline
