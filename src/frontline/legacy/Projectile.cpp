/*
 * Flies a shot by hand and decides what its hits do. Awake switches off the body and colliders,
 * leaving the body as a store of velocity, mass and the gravity flag. Each FixedUpdate sweeps one
 * step ahead and passes a hit to Meet, which fills the reused hit_ and calls OnCollisionEnter
 * directly. A hit that uses up the shot goes through End, and FixedUpdate learns of it from the
 * entity's active flag.
 */
#include "frontline/legacy/Projectile.h"

#include "frontline/legacy/PlacedEffect.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "spawn/Pooling_FX.h"

namespace Solvane::Frontline::Legacy {

void Projectile::Awake() {
    // Without a sphere the radius stays 0, and FixedUpdate casts a ray instead.
    if (auto* sphere = GetComponent<platform::SphereCollider>()) radius_ = sphere->ScaledRadius();
    for (platform::Collider* collider : GetEntity().GetComponents<platform::Collider>())
        collider->SetEnabled(false);
    if (rb) rb->SetEnabled(false);
    // Meet writes to contacts.front(), which needs this one element to exist.
    hit_.contacts.resize(1);
}

std::uint32_t Projectile::StoppingLayers() const {
    std::uint32_t layers = state == State_Bullet::bullet ? layerNPC.value | layerDefault.value
                                                         : layerNPC.value | layerAlly.value;
    const int own = GetEntity().Layer();
    // Each layer is one bit. If layers 8 and 10 are set (0x500) and the shot's own layer ignores
    // 10, 0x100 remains.
    for (int layer = 0; layer < 32; ++layer)
        if ((layers >> layer & 1u) && platform::Physics::GetIgnoreLayerCollision(own, layer))
            layers &= ~(1u << layer);
    return layers;
}

void Projectile::FixedUpdate() {
    if (!rb) return;
    const float dt = platform::Time::DeltaTime();
    platform::Vector3 velocity = rb->Velocity();
    // The disabled body gets no gravity from the engine, so it is added here and stored back for
    // the next step to build on.
    if (rb->UseGravity()) {
        velocity += platform::Physics::Gravity() * dt;
        rb->SetVelocity(velocity);
    }
    const float length = platform::math::Magnitude(velocity) * dt;
    // Also guards the division below, and the negated test catches a NaN length too.
    if (!(length > 0)) return;
    platform::Transform& transform = GetTransform();
    const platform::Vector3 from = transform.Position();
    // Gives a unit vector: at speed 50 and dt 0.02 the length is 1, and 50 * (0.02 / 1) is 1.
    const platform::Vector3 along = velocity * (dt / length);
    const std::uint32_t layers = StoppingLayers();
    const auto hit = radius_ > 0
                         ? platform::Physics::SphereCast(from, radius_, along, length, layers,
                                                         platform::QueryTriggerInteraction::Ignore)
                         : platform::Physics::Raycast(from, along, length, layers,
                                                      platform::QueryTriggerInteraction::Ignore);
    if (hit) {
        // Moves to the point of impact before Meet, because the impact effects are placed at the
        // shot's own position.
        transform.SetPosition(from + along * hit->distance);
        Meet(*hit, velocity);
        if (!GetEntity().ActiveSelf()) return;
    }
    // A shot that is still active covers the whole step, even if it met something on the way.
    transform.SetPosition(from + along * length);
}

void Projectile::Meet(const platform::RaycastHit& hit, const platform::Vector3& velocity) {
    platform::Collider* other = hit.collider;
    if (!other) return;
    platform::Rigidbody* body = hit.rigidbody;
    platform::Vector3 otherVelocity(0);
    if (body && body->IsActiveAndEnabled() && !body->IsKinematic()) {
        otherVelocity = body->Velocity();
        // What the shot's momentum does to a loose body it meets.
        body->AddForceAtPosition(velocity * rb->Mass(), hit.point, platform::ForceMode::Impulse);
    }
    hit_.collider = other;
    hit_.rigidbody = body;
    hit_.entity = &other->GetEntity();
    hit_.transform = hit.transform;
    // Velocity of the other body as seen from the shot: a shot at +50 meeting a still wall gives
    // -50. Kinematic and inactive bodies count as still.
    hit_.relativeVelocity = otherVelocity - velocity;
    platform::ContactPoint& contact = hit_.contacts.front();
    contact.point = hit.point;
    contact.normal = hit.normal;
    contact.separation = 0;
    contact.thisCollider = GetComponent<platform::Collider>();
    contact.otherCollider = other;
    OnCollisionEnter(hit_);
}

void Projectile::OnCollisionEnter(const platform::Collision& collision) {
    platform::Entity* other = collision.entity.Get();
    if (!other) return;
    const int layer = other->Layer();
    if (state != State_Bullet::bullet) {
        if (!layerNPC.Contains(layer) && !layerAlly.Contains(layer)) return;
        // The shot is used up even if no Npc_Tool_Control is found.
        if (auto* tool = other->GetComponentInParent<Npc_Tool_Control>())
            tool->Set_Tool(ToInt(state));
        End();
        return;
    }
    // Tested before layerDefault, so a layer in both masks counts as an NPC.
    if (layerNPC.Contains(layer)) {
        if (Pooling_FX::ins)
            FaceContactNormal(Pooling_FX::ins->GetFXBlood(GetTransform().Position()), collision);
        if (auto* npc = other->GetComponentInParent<NPC_Charater_Control>()) {
            npc->HitHealth(dameAttack, false);
            if (npc->rigidbody) npc->rigidbody->SetVelocity(platform::Vector3(0));
        }
        End();
    } else if (layerDefault.Contains(layer)) {
        if (Pooling_FX::ins)
            FaceContactNormal(Pooling_FX::ins->GetFXConcrete(GetTransform().Position()), collision);
        End();
    }
}

void Projectile::End() {
    // Clears the speed, including what gravity added, so that none of it carries over to the next
    // use.
    if (rb) rb->SetVelocity(platform::Vector3(0));
    GetEntity().SetActive(false);
}

}  // namespace Solvane::Frontline::Legacy
