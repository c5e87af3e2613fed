/*
 * A player-layer collider triggers the move, but it is the live Character's transform that moves.
 * Only its position changes; the sound doesn't depend on a destination.
 */
#include "tools/Tele_start.h"

#include "audio/SFXManager.h"
#include "core/vocabulary/Layers.h"
#include "frontline/Character.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void Tele_start::OnTriggerEnter(platform::Collider& other) {
    if (other.GetEntity().Layer() != GameLayer::player) return;
    if (pos_Tele && Solvane::Frontline::Character::ins)
        Solvane::Frontline::Character::ins->GetTransform().SetPosition(pos_Tele->Position());
    if (SFXManager::ins) SFXManager::ins->PLaySound("Teleport_In");
}
