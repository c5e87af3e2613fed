/*
 * Drives one grid cell that is either free or locked, a state held in isads and mirrored by
 * ShowLook. Choose selects a free cell at once and asks ManagerAds for a rewarded ad for a locked
 * one, with Unlock run from the callback. Whatever the ad does, Choose ends by switching what the
 * player holds.
 */
#include "spawn/Choose_Npc_Item.h"

#include "audio/SFXManager.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"
#include "spawn/Popup_Choose_Npc.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"

void Choose_Npc_Item::Init(std::int32_t _index, std::shared_ptr<const platform::Sprite> sprite,
                           bool locked) {
    index = _index;
    if (icon) {
        // The image's sprite is writable, the records' icons are shared read-only.
        icon->sprite = std::const_pointer_cast<platform::Sprite>(std::move(sprite));
        icon->SetNativeSize();
    }
    isads = locked;
    ShowLook(locked);
    if (lightframe) lightframe->GetEntity().SetActive(false);
}

void Choose_Npc_Item::ShowLook(bool locked) {
    if (ads) ads->SetActive(locked);
    if (select) select->SetActive(!locked);
    if (lightframe) lightframe->sprite = locked ? lightframeAds : lightframeDefault;
    if (bgPopup) bgPopup->sprite = locked ? popupAds : popupDefault;
}

void Choose_Npc_Item::Choose() {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (!isads) {
        Select();
    } else if (!ManagerAds::ins) {
        Select();  // no ads manager counts as ads being off: chosen, still locked in look
    } else {
        // The reward can arrive after this item is gone, so the callback keeps a Ref and tests it
        // before unlocking.
        const platform::Ref<Choose_Npc_Item> self(this);
        ManagerAds::ins->ShowRewarded([self](bool rewarded) {
            if (rewarded && self) self->Unlock();
        });
        // Until the ads manager's first frame has run, the item is selected without waiting for a
        // reward, and isads stays true.
        if (ManagerAds::ins && !ManagerAds::ins->isAds) Select();
    }
    // Whether or not an ad is still to come, the hand changes now.
    if (isTool) {
        ChangeGun();
        return;
    }
    constexpr auto kSpawnGun = static_cast<std::int32_t>(State_Gun::spawnGun);
    if (UI_Change_Gun::ins) UI_Change_Gun::ins->Change_Ui_Gun(kSpawnGun);
    if (Player_Gun_Controller::ins) Player_Gun_Controller::ins->SwitchState(kSpawnGun);
}

void Choose_Npc_Item::ChangeGun() {
    // Grid place 2, for example, equips inventory index 2 + 19 = 21.
    if (PoolingManager::ins && PoolingManager::ins->default_change_gun)
        PoolingManager::ins->default_change_gun->ChangeGun(index + kFirstToolGunIndex);
}

void Choose_Npc_Item::Select() {
    // Runs before this item's own highlight goes on, so it cannot hide the new one.
    if (popup) popup->EndInitLightFrame();
    if (popup)
        popup->Choose_Npc(index);
    else if (PoolingManager::ins)
        PoolingManager::ins->id_data = index;
    if (lightframe) lightframe->GetEntity().SetActive(true);
}

void Choose_Npc_Item::Unlock() {
    Select();
    isads = false;
    ShowLook(false);
}
