#pragma once
// A bullet in flight, or a tool gun's shot. A bullet that meets an NPC's body hurts it and
// leaves blood; one that meets the world leaves a concrete impact; either way it goes back to
// its pool. A tool shot hands its tool to the NPC or ally it meets and goes back; it flies on
// through everything else. A bullet meeting any other layer is not stopped by it.
// It flies outside the physics world: each fixed step it sweeps its collider's sphere from
// where it is to where its body's velocity takes it, against the layers that stop it (and
// that its own layer meets), and meets the first body on that line as a collision would.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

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

    /// Takes its body and colliders out of the physics world: the flight below moves it.
    void Awake() override;
    /// One step of flight.
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    /// The layers that stop this shot and that its own layer meets.
    std::uint32_t StoppingLayers() const;
    /// Meets what the sweep found as a collision: pushes a loose body, then the rules above.
    void Meet(const platform::RaycastHit& hit, const platform::Vector3& velocity);

    /// Back to the pool, at rest.
    void End();

    float radius_ = 0;         ///< of the sweep: the collider's sphere
    platform::Collision hit_;  ///< reused, so that a hit allocates nothing
};

}  // namespace Solvane::Frontline::Legacy
