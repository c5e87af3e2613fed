#pragma once
// The five-star rating popup. Five stars offer the store page, fewer just an "ok"; either
// closes the popup and lets time run again. Rating once ("Rate" = 1) stops the popup coming.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class PopupRate : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Entity>> star;  ///< highlighted star images, in order
    platform::Ref<platform::Entity> buttonRate;
    platform::Ref<platform::Entity> buttonOk;

    /// Star button id (0 to 4): stars 0..id light up; the fifth star offers "rate".
    void Rate(std::int32_t id);
    /// Remembers the rating, opens the game's store page and closes the popup.
    void ButtonRate();
    /// Closes the popup.
    void ButtonOk();

    /// Every star and both buttons start hidden.
    void OnEnable() override;

  private:
    void Close();
};
