#pragma once
// The in-map switch of panels: the death screen, the on-foot controls and the spaceship
// controls. So far only the panels are here; the spawn menu comes later.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class UiManager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<UiManager> ins;

    platform::Ref<platform::Entity> deadUi;          ///< death screen
    platform::Ref<platform::Entity> control_Player;  ///< on-foot controls
    platform::Ref<platform::Entity> control_Ship;    ///< spaceship controls

    /// Shows or hides the death screen; either way the kill streak starts over.
    void Action_Dead(bool isShow);
    void Action_Control_Player(bool isShow);
    /// With the UI tap sound.
    void Action_Control_Ship(bool isShow);

    void Awake() override;
};
