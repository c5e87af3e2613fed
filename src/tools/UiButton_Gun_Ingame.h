#pragma once
// One button of the gun-mode row: it shows one sprite while its mode is chosen, another while not.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

class UiButton_Gun_Ingame : public platform::Component {
  public:
    platform::Ref<platform::Image> image;
    std::shared_ptr<platform::Sprite> onGun;   ///< look while its mode is chosen
    std::shared_ptr<platform::Sprite> offGun;  ///< look while it is not

    void OnGun();
    void OffGun();
};
