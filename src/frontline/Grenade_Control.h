#pragma once
// The orbital strike's beam grenade. Thrown by the orbital tool gun, it flies until it meets
// the world, sticks there, charges for 2 seconds (1 still, 1 with its charge-up effect and
// sound), then burns for 4 seconds with a beam 100 m straight up: every frame the first body
// standing in a column above it takes 500 damage, the player included. Then it goes back to
// its pool.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class AudioSource;
class Collider;
class Entity;
class LineRenderer;
class Rigidbody;
}  // namespace platform

class Grenade_Control : public platform::Component {
  public:
    static constexpr float kBeamDamage = 500;  ///< per frame, to whatever stands in the column
    static constexpr float kBeamHeight = 100;  ///< metres of the visible beam

    float size_dame = 1;               ///< half width of the damage column on x and z, metres
    float high_dame = 20;              ///< height of the damage column, metres
    platform::LayerMask layerDefault;  ///< surfaces it sticks to
    platform::LayerMask layerNpc;      ///< NPC bodies
    platform::LayerMask layerPlayer;   ///< the player's body
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::LineRenderer> lineRenderer;  ///< the beam
    platform::Ref<platform::Entity> laserfx;             ///< the charge-up effect
    bool isAttack = false;                               ///< the beam is burning
    platform::Ref<platform::AudioSource> audioSource;    ///< the beam's sound
    float time_rate = 0;                                 ///< authored on the template; unused

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    platform::Routine Beam();
};
