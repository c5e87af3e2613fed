/*
 * Passes timed melee damage to the controller, which applies it to the opponent.
 */
#include "npc/NPC_Attack.h"

#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

void NPC_Attack::Start() {
    if (control && control->character_Data) dame = control->character_Data->attack;
}

void NPC_Attack::Update() {
    if (!isAttack || !control) return;
    const float now = platform::Time::GameTime();
    // A failed range test leaves dameRate alone, so an expired wait lets the hit land as soon as
    // the opponent is back in reach.
    if (now < dameRate || !control->DisAttack()) return;
    control->HitAttackTarget(dame);
    dameRate = now + (control->character_Data ? control->character_Data->attack_rate : 0.f);
    if (attackSfx && control->audioSource) control->audioSource->PlayOneShot(attackSfx);
}
