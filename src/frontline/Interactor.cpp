/*
 * Refreshes the looked-at interactable once per frame and acts on it when the input fires, so
 * TryInteract uses the result of the latest Update instead of casting again.
 */
#include "frontline/Interactor.h"

#include "frontline/Interactable.h"
#include "frontline/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Solvane::Frontline {

void Interactor::Update() {
    if (!interactor) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    hitResult = platform::Physics::SphereCast(interactor->Position(), radius, interactor->Forward(),
                                              maxDistance, mask);
    // Only the first hit counts: a plain wall on a masked layer, standing in front of an
    // Interactable, leaves the target empty.
    interactable = hitResult && hitResult->collider
                       ? hitResult->collider->GetEntity().GetComponent<Interactable>()
                       : nullptr;
}

Interactable* Interactor::GetInteractable() {
    return interactable.Get();
}

void Interactor::TryInteract(const platform::InputActionContext& context) {
    if (!context.performed()) return;
    if (CanInteract() && interactable) interactable->Interact(GetEntity());
}

}  // namespace Solvane::Frontline
