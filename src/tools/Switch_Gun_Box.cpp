/*
 * Start settles which weapon the box offers and whether it costs an ad; the player's touch then
 * leads to ChooseAds, directly or through the reward callback. ChooseAds equips through the
 * character, updates the mode buttons, passes the index to the mode controller and hides the box.
 * ChangeGun follows a similar path for a tool index supplied by its caller.
 */
#include "tools/Switch_Gun_Box.h"

#include "core/vocabulary/Layers.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Analytics.h"
#include "services/ManagerAds.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/UI_Change_Gun.h"

namespace {
Solvane::Frontline::WeaponBehaviour* InventoryWeapon(std::int32_t index) {
    auto* inventory = Solvane::Frontline::Inventory::ins.Get();
    // The negative test must precede the cast, since -1 as an unsigned size would be a huge
    // number.
    if (!inventory || index < 0 || static_cast<std::size_t>(index) >= inventory->weapons.size())
        return nullptr;
    return inventory->weapons[index].Get();
}

void EquipWithReload(std::int32_t index) {
    auto* character = Solvane::Frontline::Character::ins.Get();
    if (!character) return;
    character->OnInvetoryIndex(index);
    character->PlayReload();
}
}  // namespace

void Switch_Gun_Box::Start() {
    // With no candidates, idGun keeps the value it already had.
    if (!id.empty()) idGun = id[platform::Random::Range(0, static_cast<int>(id.size()))];
    if (auto* weapon = InventoryWeapon(idGun)) {
        if (iconGun) iconGun->sprite = weapon->GetSpriteBody();
        // The weapon's own setting replaces the box's; if the index finds no weapon, the box keeps
        // its value.
        isAds = weapon->isAds;
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(isAds);
    if (adsPortal) adsPortal->SetActive(isAds);
    if (freePortal) freePortal->SetActive(!isAds);
}

void Switch_Gun_Box::OnTriggerEnter(platform::Collider& other) {
    if (other.GetEntity().Layer() != GameLayer::player) return;
    if (!isAds) {
        platform::sdk::Analytics::LogEvent("WEAPON_GET_FREE");
        ChooseAds();
        return;
    }
    // No ads manager at all counts as ads being off.
    if (ManagerAds::ins) {
        // The callback can outlast this call, so it holds a Ref and tests it before touching the
        // box.
        const platform::Ref<Switch_Gun_Box> self(this);
        ManagerAds::ins->ShowRewarded([self](bool rewarded) {
            if (!rewarded || !self) return;
            self->ChooseAds();
            platform::sdk::Analytics::LogEvent("WEAPON_GET_REWARD");
        });
        // With ads on, the callback decides whether the weapon is granted, so this path stops
        // here.
        if (ManagerAds::ins && ManagerAds::ins->isAds) return;
    }
    ChooseAds();
}

void Switch_Gun_Box::ChooseAds() {
    EquipWithReload(idGun);
    if (auto* ui = ChangeUi()) ui->Change_Ui_Gun(id_title_gun);
    if (auto* modes = Controller()) modes->InitIndex(idGun);
    GetEntity().SetActive(false);
}

// Unlike ChooseAds, this leaves idGun unchanged and the box visible, so one box can serve repeated
// requests.
void Switch_Gun_Box::ChangeGun(std::int32_t _id) {
    EquipWithReload(_id);
    if (auto* ui = ChangeUi()) ui->Change_Ui_Gun(static_cast<std::int32_t>(State_Gun::toolGun));
    if (auto* modes = Controller()) modes->InitIndexTool(_id);
}

Player_Gun_Controller* Switch_Gun_Box::Controller() const {
    return controller ? controller.Get() : Player_Gun_Controller::ins.Get();
}

UI_Change_Gun* Switch_Gun_Box::ChangeUi() const {
    return ui_change_gun ? ui_change_gun.Get() : UI_Change_Gun::ins.Get();
}
