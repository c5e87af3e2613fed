#pragma once
// An effect taken from the effect pool at a hit, turned to look along the surface's normal at
// the first touching point of the collision (upright when it has none).
#include "platform/core/Math.h"

namespace platform {
class Transform;
struct Collision;
}  // namespace platform

namespace Solvane::Frontline::Legacy {

/// Turns effect (when there is one) to face along collision's first contact normal; returns it.
platform::Transform* FaceContactNormal(platform::Transform* effect,
                                       const platform::Collision& collision);

}  // namespace Solvane::Frontline::Legacy
