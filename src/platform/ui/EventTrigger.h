#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiEvent.h"

namespace platform {

/// Calls listeners for raw pointer events on its element, for controls bound to press and
/// release (fire, roll) rather than to a click.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
  public:
    /// Called on pointer down.
    UiEvent<const PointerEventData&> onPointerDown;
    /// Called on pointer up.
    UiEvent<const PointerEventData&> onPointerUp;
    /// Called on a click.
    UiEvent<const PointerEventData&> onPointerClick;
    /// Called on every drag movement.
    UiEvent<const PointerEventData&> onDrag;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
};

}  // namespace platform
