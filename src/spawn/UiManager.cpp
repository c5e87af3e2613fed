#include "spawn/UiManager.h"

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "platform/core/Entity.h"

platform::Ref<UiManager> UiManager::ins;

void UiManager::Awake() {
    ins = this;
}

void UiManager::Action_Dead(bool isShow) {
    if (ModSfxGame::ins) ModSfxGame::ins->index = 0;
    if (deadUi) deadUi->SetActive(isShow);
}

void UiManager::Action_Control_Player(bool isShow) {
    if (control_Player) control_Player->SetActive(isShow);
}

void UiManager::Action_Control_Ship(bool isShow) {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (control_Ship) control_Ship->SetActive(isShow);
}
