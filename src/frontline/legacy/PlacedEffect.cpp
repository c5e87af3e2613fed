/*
 * Turns a placed effect to the surface it hit and hands it back for chaining.
 */
#include "frontline/legacy/PlacedEffect.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"

namespace Solvane::Frontline::Legacy {

platform::Transform* FaceContactNormal(platform::Transform* effect,
                                       const platform::Collision& collision) {
    // front() needs at least one contact; without any, the effect keeps its rotation.
    if (!effect || collision.contacts.empty()) return effect;
    effect->SetRotation(platform::math::LookRotation(collision.contacts.front().normal));
    return effect;
}

}  // namespace Solvane::Frontline::Legacy
