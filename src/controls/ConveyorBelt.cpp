/*
 * Entering or leaving the trigger sets or clears the isConveyor flag that PlayerController reads
 * in its movement step; colliders without that component are ignored.
 */
#include "controls/ConveyorBelt.h"

#include "controls/PlayerController.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace {
void Mark(platform::Collider& other, bool on) {
    if (auto* rig = other.GetEntity().GetComponent<PlayerController>()) rig->isConveyor = on;
}
}  // namespace

void ConveyorBelt::OnTriggerEnter(platform::Collider& other) {
    Mark(other, true);
}

void ConveyorBelt::OnTriggerExit(platform::Collider& other) {
    Mark(other, false);
}
