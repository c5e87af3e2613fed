#pragma once
// A rocket in flight. It is pushed along its nose when it is handed out (or once on its first
// physics step), keeps its nose along its flight, and explodes on the world or on an NPC's
// body, hurting that NPC; the explosion comes from the effect pool and the rocket goes back
// to its pool. The player's own body never sets it off. Out of its pool it lies still: its
// body kinematic, its collider a trigger.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace Solvane::Frontline::Legacy {

class ProjectileScript : public platform::Component {
  public:
    bool useConstantForce = false;   ///< push once on the first physics step, not when handed out
    float constantForceSpeed = 0;    ///< newtons of that push
    bool hasStartedExplode = false;  ///< the physics-step push was given (never reset)
    bool hasCollided = false;        ///< it has hit something (never reset)
    platform::Template explosionPrefab;  ///< cloned where it hits a practice target
    float force = 5000;                  ///< newtons along its nose when handed out
    bool usesParticles = false;          ///< the trail below exists
    platform::Ref<platform::Transform> smokeParticles, flameParticles;  ///< the trail
    float dameattack = 0;  ///< damage to an NPC hit directly
    platform::LayerMask layerNpc, layerDefault;
    platform::Ref<platform::Rigidbody> rb;
    // Authored on the rocket templates; the pools stand in for them.
    bool explodeSelf = false;
    float explodeAfter = 0, destroyDelay = 0, despawnTime = 30, radius = 50, power = 250;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Solvane::Frontline::Legacy
