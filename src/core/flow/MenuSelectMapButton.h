#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

/// A map button of the menu that shows its chosen look when tapped.
class MenuSelectMapButton : public platform::Component {
  public:
    platform::Ref<platform::Image> bg;       ///< the button's picture
    std::shared_ptr<platform::Sprite> onbg;  ///< the chosen look

    /// Bound to the map button: bg shows onbg at the sprite's native size.
    void OnClickBg();
};
