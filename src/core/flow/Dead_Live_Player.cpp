#include "core/flow/Dead_Live_Player.h"

#include <string>

#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/Player_Hp.h"
#include "modes/ManagerSurvival.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Analytics.h"
#include "services/ManagerAds.h"
#include "spawn/PoolingManager.h"
#include "spawn/UiManager.h"

void Dead_Live_Player::Init_Live_Player(bool isReSpawnNpc) {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();

    // Survival: the map is cleared and the current round starts over at the press, before
    // any ad shows.
    if (ManagerSurvival::ins) {
        if (PoolingManager::ins) PoolingManager::ins->ReSpawnMap();
        ManagerSurvival::ins->Init_Round_Game();
    }

    if (isReSpawnNpc) {
        // No ads manager at all counts as ads being off.
        const platform::Ref<Dead_Live_Player> self(this);
        if (ManagerAds::ins) {
            ManagerAds::ins->ShowRewarded([self](bool rewarded) {
                if (rewarded && self) self->Revive(true);
            });
            if (ManagerAds::ins && ManagerAds::ins->isAds) return;
        }
        Revive(false);
        return;
    }

    if (ManagerAds::ins) ManagerAds::ins->ShowInterstitial(nullptr);
    platform::sdk::Analytics::LogEvent("PLAYER_RESTART");
    // A death where no map was launched from the menu (the tutorial on a first start, a map
    // opened directly) starts the scene the player is in again.
    const std::string map = platform::PlayerPrefs::GetString("Map");
    platform::SceneManager::LoadScene(platform::SceneManager::Exists(map)
                                          ? map
                                          : platform::SceneManager::GetActiveScene().Name());
}

void Dead_Live_Player::Revive(bool withEvent) {
    if (dead) dead->SetActive(false);
    if (live) {
        live->GetTransform().SetPosition(GetTransform().Position());
        live->SetActive(true);
    }
    if (UiManager::ins) {
        UiManager::ins->Action_Dead(false);
        UiManager::ins->Action_Control_Player(true);
    }
    if (player) player->Init_ReSpawn();
    if (withEvent) platform::sdk::Analytics::LogEvent("PLAYER_REVIVE");
    if (SFXManager::ins && SFXManager::ins->audioSourceUI) SFXManager::ins->audioSourceUI->Pause();
    if (GameManager::ins) GameManager::ins->InitAds();
}
