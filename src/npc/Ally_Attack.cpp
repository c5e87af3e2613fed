#include "npc/Ally_Attack.h"

#include "core/vocabulary/Layers.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kTouchSlack = 0.02f;  // metres: a touching pair may lie this far apart
}  // namespace

void Ally_Attack::Attack() {
    isAttack = true;
    PaceSwing();  // the record may have changed since the last swing
}

void Ally_Attack::PaceSwing() {
    if (swingSeconds <= 0 || !control || !control->animator || !control->character_Data) return;
    const float swing = control->character_Data->attack_rate + kSwingSlack;
    if (swing > 0) control->animator->SetFloat(kSwingPace, swingSeconds / swing);
}

void Ally_Attack::EndAttack() {
    isAttack = false;
    if (collider) collider->SetEnabled(false);
}

void Ally_Attack::Start() {
    if (control && control->character_Data) dame = control->character_Data->attack;
    PaceSwing();
}

void Ally_Attack::Update() {
    // A fallen ally strikes no more, even when death cut its swing short.
    if (control && control->stateNPC == StateNPC::die) {
        if (isAttack) EndAttack();
        return;
    }
    if (isAttack && collider && platform::Time::GameTime() >= dameRate) collider->SetEnabled(true);
}

void Ally_Attack::OnDisable() {
    // Back to the pool: the next life starts without a swing in the air.
    EndAttack();
}

void Ally_Attack::OnTriggerEnter(platform::Collider& other) {
    // The ally's body shares this entity's rigid body, so its own trigger contacts arrive
    // here as well: only those of the open hand, overlapping it, count.
    if (!collider || !collider->IsActiveAndEnabled() || !control) return;
    platform::Bounds hand = collider->Bounds();
    hand.extents += platform::Vector3(kTouchSlack);
    if (!hand.Intersects(other.Bounds())) return;
    platform::Entity& entity = other.GetEntity();
    if (entity.Layer() != GameLayer::enemyBody) return;
    auto* target = entity.GetComponent<NPC_Charater_Control>();
    if (!target) return;
    target->HitHealth(dame, false);
    collider->SetEnabled(false);
    dameRate = platform::Time::GameTime() +
               (control->character_Data ? control->character_Data->attack_rate : 0.f);
    if (attackSfx && control->audioSource) control->audioSource->PlayOneShot(attackSfx);
}

void Ally_Attack::OnAnimationEvent(const platform::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "Attack")
        Attack();
    else if (animationEvent.functionName == "EndAttack")
        EndAttack();
}
