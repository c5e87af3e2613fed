/*
 * Takes a grenade from its landing to its return to the pool. A collision on a matching layer
 * stops the body and starts the Beam routine, which times the effect, the sound and the line,
 * while Update deals damage only as long as that routine holds isAttack true. OnEnable resets what
 * the previous use changed, so each reuse must go through a fresh activation.
 */
#include "frontline/Grenade_Control.h"

#include "core/flow/Player_Hp.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace {
constexpr float kStillSeconds = 1;   // stuck, before the charge-up shows
constexpr float kChargeSeconds = 1;  // the charge-up, before the beam
constexpr float kBurnSeconds = 4;    // the beam
// The column is cast from a little below the grenade, so that a body standing on it is in it.
constexpr float kCastBelow = 0.5f;
constexpr float kColumnHalfThickness = 0.1f;
const platform::Vector3 kUp(0, 1, 0);
}  // namespace

void Grenade_Control::OnEnable() {
    // Deactivation ends Beam wherever it is waiting, so isAttack can still be true from a use that
    // was cut short.
    isAttack = false;
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (collider) collider->SetEnabled(true);
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (laserfx) laserfx->SetActive(false);
    if (audioSource) audioSource->Pause();
}

void Grenade_Control::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.entity || !layerDefault.Contains(collision.entity->Layer())) return;
    if (rigidbody) {
        rigidbody->SetVelocity(platform::Vector3(0));
        rigidbody->SetIsKinematic(true);
    }
    // Turning the collider off keeps later contacts from starting a second Beam on the same throw.
    if (collider) collider->SetEnabled(false);
    StartRoutine(Beam());
}

platform::Routine Grenade_Control::Beam() {
    co_await platform::Seconds{kStillSeconds};
    if (laserfx) laserfx->SetActive(true);
    if (audioSource) audioSource->Play();
    co_await platform::Seconds{kChargeSeconds};
    if (lineRenderer) {
        const platform::Vector3 at = GetTransform().Position();
        lineRenderer->SetPosition(0, at);
        lineRenderer->SetPosition(1, at + kUp * kBeamHeight);
        lineRenderer->SetEnabled(true);
    }
    isAttack = true;
    co_await platform::Seconds{kBurnSeconds};
    isAttack = false;
    if (audioSource) audioSource->Pause();
    GetEntity().SetActive(false);  // back to its pool; this also ends the routine
}

void Grenade_Control::Update() {
    if (!isAttack) return;
    // The cast starts 0.5 m below the grenade and travels high_dame upwards, so with the default
    // 20 it ends 19.5 m above it, far below the top of the 100 m line. It yields one hit at most,
    // so a single body is hurt per frame.
    const auto hit = platform::Physics::BoxCast(
        GetTransform().Position() - kUp * kCastBelow,
        platform::Vector3(size_dame, kColumnHalfThickness, size_dame), kUp,
        platform::math::Identity(), high_dame, layerPlayer | layerNpc);
    if (!hit || !hit->collider) return;
    platform::Entity& struck = hit->collider->GetEntity();
    if (layerPlayer.Contains(struck.Layer())) {
        // The struck collider may belong to a child entity, so the health component is searched
        // for up the hierarchy.
        if (auto* hp = struck.GetComponentInParent<Player_Hp>()) hp->ChangeHp(kBeamDamage);
    } else if (layerNpc.Contains(struck.Layer())) {
        if (auto* npc = struck.GetComponentInParent<NPC_Charater_Control>())
            npc->HitHealth(kBeamDamage, false);
    }
}
