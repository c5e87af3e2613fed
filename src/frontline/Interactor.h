#pragma once
// Every frame, casts a sphere ahead of the player and remembers the interactable it touches;
// the interact input interacts with it.
#include "frontline/InteractorBehaviour.h"
#include "platform/core/Object.h"
#include "platform/input/InputAction.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Transform;
}

namespace Solvane::Frontline {

class Interactor : public InteractorBehaviour {
  public:
    platform::Ref<platform::Transform> interactor;  ///< tuning: origin and direction of the cast
    platform::LayerMask mask;                       ///< tuning: layers the cast hits
    float radius = 1.f;                             ///< cast radius, metres
    float maxDistance = 5.f;                        ///< cast length, metres
    std::optional<platform::RaycastHit> hitResult;  ///< the last hit
    platform::Ref<Interactable> interactable;       ///< what the player looks at, or none

    void Update() override;
    bool CanInteract() override { return true; }
    std::optional<platform::RaycastHit> GetHitResult() override { return hitResult; }
    Interactable* GetInteractable() override;

    /// Interact input: on its performed phase interacts with what the player looks at.
    void TryInteract(const platform::InputActionContext& context);
};

}  // namespace Solvane::Frontline
