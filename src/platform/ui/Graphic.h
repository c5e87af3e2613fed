#pragma once
#include "platform/anim/AnimatableProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;
class Canvas;

/// Base of everything a canvas draws (Image, Text): a colour and whether pointers can hit it.
/// Needs a RectTransform on its entity to be drawn or hit. Animation clips may key the colour's
/// channels as the properties "color.r", "color.g", "color.b" and "color.a".
class Graphic : public Component, public AnimatableProperties {
  public:
    /// Tint (and alpha) of the graphic.
    Color color = Color::White();
    /// Multiplier on color set by the control that shows its state (normal, pressed, disabled)
    /// through this graphic, so the state never overwrites the authored colour.
    Color stateTint = Color::White();
    bool raycastTarget = true;  ///< pointers stop at this graphic

    /// The entity's RectTransform, or nullptr.
    RectTransform* GetRectTransform() const;
    /// The root canvas drawing this graphic, or nullptr.
    Canvas* GetCanvas() const;
    /// color times stateTint, its alpha also multiplied by the enclosing canvas groups.
    Color EffectiveColor() const;
    /// True when this graphic is hit by a pointer at the screen point: active and enabled,
    /// raycastTarget set, every enclosing canvas group lets raycasts through, and the point is
    /// inside its rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;

    /// Slots 0-3 for "color.r", "color.g", "color.b", "color.a"; -1 for any other name.
    int FindAnimatedProperty(std::string_view name) const override;
    /// The colour channel of slot 0-3.
    float GetAnimatedProperty(int slot) const override;
    /// Sets the colour channel of slot 0-3, clamped to [0, 1]; other slots are ignored.
    void SetAnimatedProperty(int slot, float value) override;
};

}  // namespace platform
