/*
 * Switches the map's panels and ties the game's clock to the spawn menu: OnSpawnPopup pauses and
 * EndSpawnPopup resumes, so each opening needs its matching close. Both go through GameManager
 * when there is one and set the time scale themselves otherwise. Panels and managers are tested
 * before use, so a scene may leave some out.
 */
#include "spawn/UiManager.h"

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"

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

void UiManager::OnSpawnPopup() {
    platform::sdk::Analytics::LogEvent("EDITOR_ENTER");
    // No "Tutorial" key yet: the tutorial runs, and opening the menu is its next step.
    if (!platform::PlayerPrefs::HasKey("Tutorial")) {
        // The key is only read here, so both events are logged at every opening until it exists.
        platform::sdk::Analytics::LogEvent("TUTORIAL_START_7");
        platform::sdk::Analytics::LogEvent("TUTORIAL_COMPLETE_6");
    }
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (spawnNpcPopup) spawnNpcPopup->SetActive(true);
    if (GameManager::ins)
        GameManager::ins->PauseGame();
    else
        platform::Time::SetTimeScale(0);
}

void UiManager::EndSpawnPopup() {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (spawnNpcPopup) spawnNpcPopup->SetActive(false);
    // Without a GameManager the scale becomes 1, whatever it was before the menu opened.
    if (GameManager::ins)
        GameManager::ins->ResumeGame();
    else
        platform::Time::SetTimeScale(1);
}
