#pragma once
// Fades the whole display down while the cursor is free (a menu or a popup has it) and back up
// once the game takes the cursor again.
#include "frontline/interface/Element.h"

namespace platform {
class CanvasGroup;
}

namespace Solvane::Frontline::Interface {

class CanvasAlpha : public Element {
  public:
    platform::Ref<platform::CanvasGroup> canvasGroup;  ///< the display's group
    float interpolationSpeed = 12;                     ///< easing rate, per second of one frame
    float cursorUnlockedAlpha = 0.6f;  ///< the group's alpha while the cursor is free

  protected:
    void Tick() override;
};

}  // namespace Solvane::Frontline::Interface
