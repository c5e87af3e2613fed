#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
}

/// The menu's list of buttons that one choice switches off together.
class ListButtonMenuScene : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Button>> buttons;

    /// Bound to the menu: switches every button component off, so none reacts any more.
    void Init();
};
