/*
 * Restores the scale first, so that happens even without a controller; a null character leaves the
 * controller's record alone.
 */
#include "npc/NpcBossChangeSize.h"

#include "npc/NPC_Charater_Control.h"
#include "platform/core/Transform.h"

void NpcBossChangeSize::OnDisable() {
    GetTransform().SetLocalScale(size);
    if (!NPC_Charater_Control) return;
    if (character) NPC_Charater_Control->character_Data = character;
    NPC_Charater_Control->maxAttackDis = maxAttack;
}
