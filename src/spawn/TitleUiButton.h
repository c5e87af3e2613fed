#pragma once
// One tab button of the spawn menu: its picture switches between the lit and the unlit sprite.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

class TitleUiButton : public platform::Component {
  public:
    std::shared_ptr<platform::Sprite> onSprite;   ///< shown while its tab is open
    std::shared_ptr<platform::Sprite> offSprite;  ///< shown otherwise
    platform::Ref<platform::Image> image;         ///< the button's picture

    /// Shows the on / off sprite at its native size.
    void OnButton();
    void OffButton();

  private:
    void Show(const std::shared_ptr<platform::Sprite>& sprite);
};
