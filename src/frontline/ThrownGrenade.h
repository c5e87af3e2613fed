#pragma once
// The hand grenade the player throws. Handed out at the player's eye facing the view, it is
// thrown along the view on its first physics step, bounces about, and when its fuse has burnt
// down it explodes: bodies around are pushed away, NPCs and the player within reach are hurt
// the more the nearer they are (full damage at the centre, none at the edge), and the
// explosion effect comes from the effect pool. Then it goes back to its pool.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Rigidbody;
}

class NPC_Charater_Control;
class Player_Hp;

namespace Solvane::Frontline {

class ThrownGrenade : public platform::Component {
  public:
    float fuse = 2.5f;                ///< seconds of game time from the throw to the blast
    float throwSpeed = 16.f;          ///< metres per second along the view
    float throwLift = 3.f;            ///< metres per second added upwards
    float radius = 7.f;               ///< metres the blast reaches
    float damage = 240.f;             ///< damage at the centre, falling evenly to 0 at radius
    float explosionForce = 25.f;      ///< newton-seconds given to a body at the centre
    platform::LayerMask layerNpc;     ///< NPC bodies it hurts
    platform::LayerMask layerPlayer;  ///< the player's body
    platform::LayerMask layerBodies;  ///< bodies it pushes (and finds the hurt ones among)
    platform::Ref<platform::Rigidbody> rb;

    /// The damage at distance metres from the blast.
    float DamageAt(float distance) const;

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void Explode();
    float fuseLeft_ = 0;
    bool thrown_ = false;
    // Each one is hurt once however many of its colliders the blast reaches; kept for storage.
    std::vector<NPC_Charater_Control*> hurtNpcs_;
    std::vector<Player_Hp*> hurtPlayers_;
};

}  // namespace Solvane::Frontline
