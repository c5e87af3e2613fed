#pragma once
// A laser sight or flashlight on a weapon.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Texture.h"

namespace Solvane::Frontline {

class LaserBehaviour : public platform::Component {
  public:
    virtual std::shared_ptr<platform::Sprite> GetSprite() = 0;
    virtual bool GetTurnOffWhileRunning() = 0;
    virtual bool GetTurnOffWhileAiming() = 0;
    /// Switches the beam on or off.
    virtual void Toggle() = 0;
    /// Shows the beam exactly when it is switched on.
    virtual void Reapply() = 0;
    /// Hides the beam.
    virtual void Hide() = 0;
};

}  // namespace Solvane::Frontline
