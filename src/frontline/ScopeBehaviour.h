#pragma once
// A sight on a weapon: how aiming through it changes look speed, scatter and the view.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Texture.h"

namespace Solvane::Frontline {

class ScopeBehaviour : public platform::Component {
  public:
    /// Factor on the look input while aiming.
    virtual float GetMultiplierMouseSensitivity() = 0;
    /// Factor on the weapon's scatter while aiming.
    virtual float GetMultiplierSpread() = 0;
    /// Where the weapon sits while aiming, metres.
    virtual platform::Vector3 GetOffsetAimingLocation() = 0;
    /// How the weapon turns while aiming, degrees.
    virtual platform::Vector3 GetOffsetAimingRotation() = 0;
    virtual float GetFieldOfViewMultiplierAim() = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() = 0;
    virtual std::shared_ptr<platform::Sprite> GetSprite() = 0;
    virtual float GetSwayMultiplier() = 0;
    /// Aiming started.
    virtual void OnAim() = 0;
    /// Aiming ended.
    virtual void OnAimStop() = 0;
};

}  // namespace Solvane::Frontline
