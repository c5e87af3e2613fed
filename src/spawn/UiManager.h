#pragma once
// The in-map switch of panels: the death screen, the on-foot controls, the spaceship controls
// and the spawn menu, which holds the game still while it is open.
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
    platform::Ref<platform::Entity> spawnNpcPopup;   ///< the spawn menu

    /// Shows or hides the death screen; either way the kill streak starts over.
    void Action_Dead(bool isShow);
    void Action_Control_Player(bool isShow);
    /// With the UI tap sound.
    void Action_Control_Ship(bool isShow);

    /// Opens the spawn menu and stops time, reported as "EDITOR_ENTER" (and as the tutorial's
    /// steps while the tutorial has not been completed).
    void OnSpawnPopup();
    /// Closes the spawn menu and lets time run again.
    void EndSpawnPopup();

    void Awake() override;
};
