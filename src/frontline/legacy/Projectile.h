#pragma once
// A bullet in flight, or a tool gun's shot. A bullet that meets an NPC's body hurts it and
// leaves blood; one that meets the world leaves a concrete impact; either way it goes back to
// its pool. A tool shot hands its tool to the NPC or ally it meets and goes back; it flies on
// through everything else. A bullet meeting any other layer is not stopped by it.
#include <memory>
#include <vector>

#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Rigidbody;
}

namespace Solvane::Frontline::Legacy {

class Projectile : public platform::Component {
  public:
    platform::LayerMask layerNPC;      ///< enemy and nextbot bodies
    platform::LayerMask layerDefault;  ///< world geometry
    platform::LayerMask layerAlly;     ///< ally bodies
    float dameAttack = 0;              ///< damage of one hit; set by the weapon that fires it
    platform::Ref<platform::Rigidbody> rb;
    State_Bullet state = State_Bullet::bullet;  ///< a damaging shot or the tool it carries

    // Authored on the bullet templates; the pools' effects stand in for them.
    float destroyAfter = 0;
    bool destroyOnImpact = false;
    float minDestroyTime = 0, maxDestroyTime = 0;
    std::vector<std::shared_ptr<const platform::Template>> bloodImpactPrefabs, metalImpactPrefabs,
        dirtImpactPrefabs, concreteImpactPrefabs;

    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    /// Back to the pool, at rest.
    void End();
};

}  // namespace Solvane::Frontline::Legacy
