#pragma once
// Marks a popup, a card or a dialog that is worked with the pointer. While any PointerRelease
// of the current engine is active and enabled, the desktop app leaves mouse look, so the
// pointer shows and a click reaches the popup's buttons instead of firing; when the last one
// goes, mouse look comes back if it was on.
#include "platform/core/Component.h"

namespace platform {

class PointerRelease : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    /// True while some PointerRelease of the current engine is active and enabled.
    static bool Wanted();
};

}  // namespace platform
