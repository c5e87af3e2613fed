#pragma once
#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace content::ui {

/// Shows how full an image is, as "42%", every frame.
class FillPercentLabel : public platform::Component {
  public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> label;

    void Update() override;
};

}  // namespace content::ui
