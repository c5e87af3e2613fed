#pragma once
// Something the player can interact with by looking at it and pressing the interact input.
// Derived kinds say what happens; the heads-up display shows the interaction text.
#include <string>

#include "platform/core/Component.h"

namespace Solvane::Frontline {

class Interactable : public platform::Component {
  public:
    std::string interactionText;  ///< tuning: what the display shows while it is looked at

    // Lifecycle: empty here; a kind without a per-frame step is not stepped.
    void Awake() override {}
    void Start() override {}
    void Update() override { Component::Update(); }
    void FixedUpdate() override { Component::FixedUpdate(); }
    void LateUpdate() override { Component::LateUpdate(); }
    /// actor interacts with this object.
    virtual void Interact(platform::Entity& actor) = 0;
    /// interactionText.
    virtual std::string GetInteractionText() { return interactionText; }
};

}  // namespace Solvane::Frontline
