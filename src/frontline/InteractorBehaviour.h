#pragma once
// The abstract look-ahead of the player for interactable objects.
#include <optional>

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

namespace Solvane::Frontline {

class Interactable;

class InteractorBehaviour : public platform::Component {
  public:
    // Lifecycle: empty here; a kind without a per-frame step is not stepped.
    void Awake() override {}
    void Start() override {}
    void Update() override { Component::Update(); }
    void FixedUpdate() override { Component::FixedUpdate(); }
    void LateUpdate() override { Component::LateUpdate(); }
    /// Whether the interact input may interact now.
    virtual bool CanInteract() = 0;
    /// The last look-ahead hit, or none.
    virtual std::optional<platform::RaycastHit> GetHitResult() = 0;
    /// What the player looks at now, or nullptr.
    virtual Interactable* GetInteractable() = 0;
};

}  // namespace Solvane::Frontline
