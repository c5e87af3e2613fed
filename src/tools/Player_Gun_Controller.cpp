/*
 * Turns a mode number into a gun mode: SwitchState records the mode, then one of three methods
 * toggles the four panels and equips an inventory index through the character. InitIndex and
 * InitIndexTool replace the stored index first and then take the same path. A panel that is not
 * assigned is skipped.
 */
#include "tools/Player_Gun_Controller.h"

#include "frontline/Character.h"
#include "platform/core/Entity.h"

platform::Ref<Player_Gun_Controller> Player_Gun_Controller::ins;

void Player_Gun_Controller::Awake() {
    ins = this;
}

void Player_Gun_Controller::SwitchState(std::int32_t _id) {
    if (auto* character = Solvane::Frontline::Character::ins.Get())
        character->AnimationEndedReload();
    switch (_id) {
        case static_cast<std::int32_t>(State_Gun::spawnGun):
            state_Gun = State_Gun::spawnGun;
            SpawnGun();
            break;
        case static_cast<std::int32_t>(State_Gun::defaultGun):
            state_Gun = State_Gun::defaultGun;
            DefaultGun();
            break;
        case static_cast<std::int32_t>(State_Gun::toolGun):
            state_Gun = State_Gun::toolGun;
            ToolGun();
            break;
        default:
            break;
    }
}

void Player_Gun_Controller::InitIndex(std::int32_t _id) {
    // Stored before the switch, because EquipGun reads id on the way through DefaultGun.
    id = _id;
    SwitchState(static_cast<std::int32_t>(State_Gun::defaultGun));
}

void Player_Gun_Controller::InitIndexTool(std::int32_t _id) {
    id_tool = _id;
    SwitchState(static_cast<std::int32_t>(State_Gun::toolGun));
}

// Called directly, this changes panels and weapon but leaves state_Gun alone; SwitchState is what
// records the mode.
void Player_Gun_Controller::SpawnGun() {
    Show(ui_Gun, false);
    Show(ui_Tool_Gun, false);
    Show(drag_ui, true);
    Show(ui_Spawn_Gun, true);
    Equip(kSpawnGunIndex);
}

void Player_Gun_Controller::DefaultGun() {
    Show(ui_Gun, true);
    Show(ui_Tool_Gun, false);
    Show(ui_Spawn_Gun, false);
    Show(drag_ui, false);
    EquipGun();
}

void Player_Gun_Controller::ToolGun() {
    Show(ui_Gun, false);
    Show(ui_Tool_Gun, true);
    Show(ui_Spawn_Gun, false);
    Show(drag_ui, false);
    EquipToolGun();
}

void Player_Gun_Controller::EquipGun() {
    Equip(id);
}

void Player_Gun_Controller::EquipToolGun() {
    Equip(id_tool);
}

void Player_Gun_Controller::Show(const platform::Ref<platform::Entity>& panel, bool show) {
    if (panel) panel->SetActive(show);
}

// Without a character nothing is equipped, though a mode switch still changes the panels.
void Player_Gun_Controller::Equip(std::int32_t index) {
    if (auto* character = Solvane::Frontline::Character::ins.Get())
        character->OnInvetoryIndex(index);
}
