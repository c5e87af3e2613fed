#pragma once
// The spaceship's nose gun. While the fire control is held it fires pooled ship bullets from
// its muzzle towards the point its camera looks at, at the gun record's rate; the first bullet
// of every press leaves at once (the frame that fires does not count down).
#include "platform/core/Object.h"
#include "platform/core/Ray.h"
#include "tools/Gun.h"

namespace platform {
class Camera;
}

class Gun_Fire_Ship : public Gun {
  public:
    platform::Ref<platform::Camera> cameraShip;  ///< its view ray aims the gun
    float distance = 0;                          ///< metres along the view ray to the aim point
    float power = 0;                             ///< bullet speed, metres per second
    platform::Ray ray;                           ///< the aim ray, rebuilt every shot

    /// Fire control released: the next press fires at once.
    void End_Shot_Gun() override;

    void Update() override;
};
