#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Slider;
}
namespace Solvane::Frontline {
class Character;
}

/// Binds the look-sensitivity slider to the player character, every frame. The value is not
/// saved.
class SensivitySetting : public platform::Component {
  public:
    platform::Ref<Solvane::Frontline::Character> character;
    platform::Ref<platform::Slider> slider;

    /// Opening the settings is reported as "BUTTON_SETTING".
    void OnEnable() override;
    void Update() override;
};
