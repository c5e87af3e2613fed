#include "frontline/Jeckpack_Box.h"

#include "audio/SFXManager.h"
#include "frontline/Movement.h"
#include "platform/physics/Collider.h"

namespace Solvane::Frontline {

void Jeckpack_Box::OnTriggerEnter(platform::Collider& other) {
    if (other.GetEntity().Layer() != kPlayerLayer) return;
    // Boxes placed by a map's content cannot point at the player made by another template, so
    // they fall back to the live movement.
    Movement* target = movement ? movement.Get() : Movement::ins.Get();
    if (target) target->InitFly();
    GetEntity().SetActive(false);
    if (SFXManager::ins) SFXManager::ins->PlayJeckpart();
}

}  // namespace Solvane::Frontline
