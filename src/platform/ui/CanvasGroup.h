#pragma once
#include "platform/anim/AnimatableProperties.h"
#include "platform/core/Component.h"

namespace platform {

class Entity;

/// Alpha, interactivity and raycast blocking for an entity and everything below it. Groups
/// nest: alphas multiply, and any group that is not interactable (or does not block
/// raycasts) switches that off for its whole subtree, unless a lower group ignores its parent
/// groups. A disabled group has no effect. Animation clips may key "alpha".
class CanvasGroup : public Component, public AnimatableProperties {
  public:
    float alpha = 1;             ///< [0, 1]; multiplies the colour alpha of everything below
    bool interactable = true;    ///< buttons and sliders below react
    bool blocksRaycasts = true;  ///< graphics below can be hit by pointers
    /// Groups above this one have no say below it.
    bool ignoreParentGroups = false;

    /// Product of the alphas of the active, enabled groups on e and its ancestors.
    static float EffectiveAlpha(const Entity& e);
    /// False when a group on e or an ancestor is not interactable.
    static bool AllowsInteraction(const Entity& e);
    /// False when a group on e or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const Entity& e);

    /// Slot 0 for "alpha"; -1 for any other name.
    int FindAnimatedProperty(std::string_view name) const override;
    /// alpha (slot 0).
    float GetAnimatedProperty(int slot) const override;
    /// Sets alpha (slot 0), clamped to [0, 1].
    void SetAnimatedProperty(int slot, float value) override;
};

}  // namespace platform
