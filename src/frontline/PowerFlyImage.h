#pragma once
// The jetpack fuel gauge of the in-game interface: a filled image showing the fuel left.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}

namespace Solvane::Frontline {

class Movement;

class PowerFlyImage : public platform::Component {
  public:
    platform::Ref<platform::Image> imageFlyPower;  ///< the gauge
    platform::Ref<Movement> movement;              ///< whose fuel it shows

    /// Every frame: fill = fuel / full fuel.
    void Update() override;
    /// Sets the gauge's fill directly.
    void SetPowerFly(float power);
};

}  // namespace Solvane::Frontline
