#include "core/flow/Player_Hp.h"

#include <algorithm>
#include <string>

#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/HealthBarPlayer.h"
#include "core/flow/MapLabels.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/WeaponBehaviour.h"
#include "modes/ManagerSurvival.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/sdk/Analytics.h"
#include "spawn/PoolingManager.h"
#include "spawn/UiManager.h"

namespace {
constexpr float kPickupHeal = 100;           // points one health pickup gives
constexpr float kFallCheckFrames = 30;       // the check waits this many of the current frame times
constexpr float kFallRayLength = 1000;       // metres of ground looked for below the player
constexpr float kRespawnReloadDelay = 0.2f;  // game seconds from a revival to the reload
}  // namespace

void Player_Hp::OnEnable() {
    InitHealth();
    StartRoutine(FlyDieCheck());
}

void Player_Hp::InitHealth() {
    hp = kMaxHp;
    if (health) health->Init();
}

void Player_Hp::ChangeHp(float _dame) {
    // Health stays within 0 and 500: a blow bigger than what is left ends at 0, so the bar
    // never reads below zero.
    hp = std::max(hp - _dame, 0.f);
    if (health) health->Init();
    if (bloodEffect && !bloodEffect->ActiveSelf()) bloodEffect->SetActive(true);
    if (hp <= 0) IsDie();
}

void Player_Hp::AddHealth() {
    hp = std::min(hp + kPickupHeal, kMaxHp);
    if (health) health->Init();
}

void Player_Hp::Init_ReSpawn() {
    InitHealth();
    if (Solvane::Frontline::Character::ins) Solvane::Frontline::Character::ins->isfire = false;
    if (Solvane::Frontline::Movement::ins) Solvane::Frontline::Movement::ins->isFly = false;
    StartRoutine(ReloadAfterRespawn());
}

platform::Routine Player_Hp::ReloadAfterRespawn() {
    // The weapon comes back loaded once the revived rig has settled.
    co_await platform::Seconds{kRespawnReloadDelay};
    // A full weapon is loaded already: a reload would only roll the rifle through it, the left
    // hand off at the magazine, for nothing.
    auto& character = Solvane::Frontline::Character::ins;
    if (character && !(character->equippedWeapon && character->equippedWeapon->IsFull()))
        character->PlayReload();
}

platform::Routine Player_Hp::FlyDieCheck() {
    // Deactivating the entity (death) stops this routine.
    for (;;) {
        co_await platform::Seconds{kFallCheckFrames * platform::Time::DeltaTime()};
        const platform::Transform& from = pos_fly_die ? *pos_fly_die : GetTransform();
        if (!platform::Physics::Raycast(from.Position(), platform::Vector3{0, -1, 0},
                                        kFallRayLength)) {
            IsDie();
            co_return;
        }
    }
}

void Player_Hp::IsDie() {
    // A second lethal hit in the same frame, or a fall while already down, would count the
    // death twice.
    if (!GetEntity().ActiveSelf()) return;

    if (SFXManager::ins) {
        SFXManager::ins->PLaySound("death-sound");
        SFXManager::ins->PauseBgm();
    }

    if (dead_model) {
        dead_model->GetTransform().SetPosition(GetTransform().Position());
        dead_model->SetActive(true);
    }
    GetEntity().SetActive(false);

    if (PoolingManager::ins) PoolingManager::ins->InitNPCDefault();

    if (UiManager::ins) {
        UiManager::ins->Action_Dead(true);
        UiManager::ins->Action_Control_Player(false);
        UiManager::ins->Action_Control_Ship(false);
    }

    if (GameManager::ins) GameManager::ins->isingame = false;

    if (ManagerSurvival::ins)
        platform::sdk::Analytics::LogEvent("SURVIVAL_DIE_WAVE_" +
                                           std::to_string(ManagerSurvival::ins->round_));

    const auto map = FindMapLabel(platform::PlayerPrefs::GetString("Map"));
    if (!map) return;
    const std::string key = "Die" + std::string(map->scene);
    const int count = platform::PlayerPrefs::IncrementInt(key);
    platform::PlayerPrefs::Save();
    platform::sdk::Analytics::LogEvent("PLAYER_DIE_" + std::string(map->label) + "_" +
                                       std::to_string(count));
}
