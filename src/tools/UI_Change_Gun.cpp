/*
 * Change_Ui_Gun hides the last panel, picks and shows the new one, relights the buttons and
 * finally applies a fixed panel layout for modes 0 to 2. OnGun carries the shown panel from one
 * call to the next.
 */
#include "tools/UI_Change_Gun.h"

#include "audio/SFXManager.h"
#include "platform/core/Entity.h"
#include "tools/UiButton_Gun_Ingame.h"

platform::Ref<UI_Change_Gun> UI_Change_Gun::ins;

void UI_Change_Gun::Awake() {
    ins = this;
}

void UI_Change_Gun::Change_Ui_Gun(std::int32_t id) {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (OnGun) OnGun->SetActive(false);
    // An id outside the list leaves OnGun null: the old panel stays hidden and no new one is
    // shown.
    OnGun = id >= 0 && static_cast<std::size_t>(id) < ui_Guns.size() ? ui_Guns[id] : nullptr;
    UiIngameGun(id);
    if (OnGun) OnGun->SetActive(true);
    switch (id) {
        case 0:
        case 1:
            SetPanel(0, true);
            SetPanel(1, true);
            SetPanel(2, false);
            break;
        case 2:
            SetPanel(0, false);
            SetPanel(1, true);
            SetPanel(2, true);
            break;
        default:
            break;
    }
}

void UI_Change_Gun::UiIngameGun(std::int32_t id) {
    for (std::size_t i = 0; i < ButtonGunList.size(); ++i) {
        UiButton_Gun_Ingame* button = ButtonGunList[i].Get();
        if (!button) continue;
        // An id that matches no slot unlights the whole row.
        if (static_cast<std::int32_t>(i) == id)
            button->OnGun();
        else
            button->OffGun();
    }
}

void UI_Change_Gun::SetPanel(std::size_t index, bool active) {
    if (index < ui_Guns.size() && ui_Guns[index]) ui_Guns[index]->SetActive(active);
}
