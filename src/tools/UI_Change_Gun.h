#pragma once
// The in-game side of the gun modes: which mode panel shows and which mode button is lit.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class UiButton_Gun_Ingame;

class UI_Change_Gun : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<UI_Change_Gun> ins;

    std::vector<platform::Ref<platform::Entity>> ui_Guns;           ///< mode panels, by gun mode
    platform::Ref<platform::Entity> OnGun;                          ///< the panel shown last
    std::vector<platform::Ref<UiButton_Gun_Ingame>> ButtonGunList;  ///< mode buttons, by mode

    void Awake() override;

    /// With the UI click: shows mode id's panel and lights its button alone; then mode 0 and 1
    /// show panels 0 and 1 and hide 2, mode 2 hides panel 0 and shows 1 and 2.
    void Change_Ui_Gun(std::int32_t id);
    /// Lights button id; every other button shows its unlit sprite.
    void UiIngameGun(std::int32_t id);

  private:
    void SetPanel(std::size_t index, bool active);
};
