/*
 * Draws the hunt's spawns and goals at random from the scene's lists. Awake publishes the manager,
 * Start fills the map, and both spawners take their place from Pos_TagetNpc before handing record
 * and position to the pooling manager. A draw that finds its list empty warns once and gives up.
 */
#include "modes/ManagerHunt.h"

#include "core/vocabulary/Enums.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "spawn/PoolingManager.h"

namespace {
constexpr int kStartEnemies = 8;
constexpr int kStartNextbots = 3;
// Nextbot kinds are drawn from the first entries of `indexs` only: the scene keeps these
// valid for both the enemy and the nextbot records.
constexpr std::size_t kNextbotRecords = 6;
}  // namespace

platform::Ref<ManagerHunt> ManagerHunt::ins;

void ManagerHunt::Awake() {
    ins = this;
}

void ManagerHunt::Start() {
    StartInit();
}

void ManagerHunt::StartInit() {
    for (int i = 0; i < kStartEnemies; ++i) InitNpc();
    for (int i = 0; i < kStartNextbots; ++i) InitNextBot();
}

void ManagerHunt::InitNpc() {
    if (indexs.empty()) return WarnOnce(warnedNoRecords_, "no enemy records to spawn from");
    const auto record = indexs[std::size_t(platform::Random::Range(0, int(indexs.size())))];
    const auto place = Pos_TagetNpc(int(TitleNpc::enemy));
    if (!place || !PoolingManager::ins) return;
    PoolingManager::ins->InitModNpc(record, place->Position());
}

void ManagerHunt::InitNextBot() {
    // The draw below always spans six entries, so with five records index 5 would read past the
    // end.
    if (indexs.size() < kNextbotRecords)
        return WarnOnce(warnedFewRecords_, "fewer than six records to spawn nextbots from");
    const auto record = indexs[std::size_t(platform::Random::Range(0, int(kNextbotRecords)))];
    // Asks as the enemy side on purpose: any other side would get an enemy's transform, not a
    // wander point.
    const auto place = Pos_TagetNpc(int(TitleNpc::enemy));
    if (!place || !PoolingManager::ins) return;
    PoolingManager::ins->InitModNextBot(record, place->Position());
}

platform::Ref<platform::Transform> ManagerHunt::Pos_TagetNpc(int titleNpc) {
    if (titleNpc == int(TitleNpc::enemy)) {
        if (pos.empty()) {
            WarnOnce(warnedNoPos_, "no wander points");
            return {};
        }
        return pos[std::size_t(platform::Random::Range(0, int(pos.size())))];
    }
    if (!PoolingManager::ins || PoolingManager::ins->npcpool.empty()) {
        WarnOnce(warnedNoEnemies_, "no enemy to hunt");
        return {};
    }
    const auto& enemies = PoolingManager::ins->npcpool;
    const auto& enemy = enemies[std::size_t(platform::Random::Range(0, int(enemies.size())))];
    // An entry of the list can itself be empty; the caller then gets no goal, without a warning.
    if (!enemy) return {};
    return &enemy->GetTransform();
}

void ManagerHunt::WarnOnce(bool& warned, const char* what) {
    // Each caller passes its own flag, so one missing list does not silence the warning for
    // another.
    if (warned) return;
    warned = true;
    platform::Log::Warning(std::string("ManagerHunt: ") + what);
}
