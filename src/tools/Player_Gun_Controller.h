#pragma once
// The player's gun mode: the spawn gun, a real firearm or the tool gun. Each mode shows its
// own control panel and equips the inventory weapon that belongs to it.
#include <cstdint>

#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class Player_Gun_Controller : public platform::Component {
  public:
    /// Inventory index of the spawn gun.
    static constexpr std::int32_t kSpawnGunIndex = 0;

    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Player_Gun_Controller> ins;

    State_Gun state_Gun = State_Gun::spawnGun;     ///< current mode; the scene sets the first
    platform::Ref<platform::Entity> ui_Gun;        ///< controls of the default gun
    platform::Ref<platform::Entity> ui_Spawn_Gun;  ///< controls of the spawn gun
    platform::Ref<platform::Entity> ui_Tool_Gun;   ///< controls of the tool gun
    platform::Ref<platform::Entity> drag_ui;       ///< drag control, shown with the spawn gun
    std::int32_t id = 1;                           ///< inventory index of the default gun
    std::int32_t id_tool = 19;                     ///< inventory index of the tool gun

    void Awake() override;

    /// Ends a reload in progress, then enters mode id (0 spawn, 1 default, 2 tool); any other
    /// value changes nothing more.
    void SwitchState(std::int32_t id);
    /// Sets the default gun's index, then enters the default-gun mode.
    void InitIndex(std::int32_t id);
    /// Sets the tool gun's index, then enters the tool-gun mode.
    void InitIndexTool(std::int32_t id);

    void SpawnGun();
    void DefaultGun();
    void ToolGun();
    /// Equips inventory index `id` / `id_tool` through the character.
    void EquipGun();
    void EquipToolGun();
    /// Bound in the scene; they do nothing.
    void ShotBullet() {}
    void EndShotBullet() {}

  private:
    static void Show(const platform::Ref<platform::Entity>& panel, bool show);
    static void Equip(std::int32_t index);
};
