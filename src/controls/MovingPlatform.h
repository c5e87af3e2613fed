#pragma once
// A platform that travels back and forth between its start and start + offset, easing in and
// out and pausing at each end. What stands on it and is parented to it rides along. Give it a
// kinematic rigid body so that it pushes loose bodies out of its way.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class MovingPlatform : public platform::Component {
  public:
    platform::Vector3 offset{0, 0, 6};  ///< metres from the start to the far end
    float travelTime = 4;               ///< seconds from one end to the other (> 0)
    float pause = 1;                    ///< seconds at each end

    void Start() override;
    void Update() override;
    /// Where the platform stands after t seconds of travel (t from the start).
    platform::Vector3 PositionAt(float t) const;

  private:
    platform::Vector3 start_{0};
    float clock_ = 0;
};
