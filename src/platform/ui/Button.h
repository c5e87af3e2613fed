#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

/// A push button: a click (press and release on it) calls onClick's listeners, unless the
/// button is disabled, not interactable, or under a canvas group that is not interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    /// Listeners called on every click that counts.
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    /// Clicks the button from code, under the same conditions as a pointer click.
    void Press();
};

}  // namespace platform
