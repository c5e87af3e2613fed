#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Graphic;

/// Base of interactive controls (Button, Slider): the interactable flag and the pressed state.
/// A control reacts only while it is active and enabled, interactable, and no enclosing
/// canvas group forbids interaction.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    /// False makes the control ignore pointers.
    bool interactable = true;
    /// The graphic showing the control's state (optional; tinted by the colours below).
    Ref<Graphic> targetGraphic;
    /// Tints of targetGraphic when idle, pressed and not interactable.
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Whether the control reacts to pointers right now (see the class comment).
    bool IsInteractable() const;
    /// A pointer is held down on it.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDisable() override;

  protected:
    /// Tints targetGraphic for the current state.
    void ApplyTint();

  private:
    bool pressed_ = false;
};

}  // namespace platform
