#include "modes/ManagerSurvival.h"

#include <algorithm>
#include <string>

#include "core/vocabulary/Enums.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"

platform::Ref<ManagerSurvival> ManagerSurvival::ins;

namespace {

constexpr float kButtonDelay = 0.2f;   // game seconds from the first frame to the button press
constexpr float kSpawnEvery = 0.2f;    // game seconds before each spawn of a round
constexpr float kAttackDelay = 0.25f;  // game seconds from the last spawn to the fight
constexpr float kRoundPause = 3.f;     // game seconds between a round's end and the next

// What each round spawns, nextbots first. A round sets the counter of each side it spawns and
// leaves the other at what the round before left it.
struct Wave {
    int nextbots;
    int enemies;
};
constexpr Wave kWaves[] = {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {0, 4}};
constexpr Wave kInfinityWave = {5, 4};  // round 6 and every later round
constexpr int kScriptedRounds = int(std::size(kWaves));

const Wave& WaveOf(std::int32_t round) {
    return round >= 1 && round <= kScriptedRounds ? kWaves[round - 1] : kInfinityWave;
}

}  // namespace

void ManagerSurvival::Awake() {
    ins = this;
}

void ManagerSurvival::Start() {
    round_ = 1;
    Init_Round_Game();
    Invoke([this] { InitButton(); }, kButtonDelay);
}

void ManagerSurvival::InitButton() {
    if (button) button->onClick.Invoke();
}

void ManagerSurvival::Init_Round_Game() {
    // The revival restarts the round while the round before may still be spawning or pausing:
    // two routines must never spawn at once.
    StopRound();

    const std::string number = std::to_string(round_);
    if (text) text->text = "ROUND " + number;
    platform::sdk::Analytics::LogEvent("SURVIVAL_WAVE_" + number);

    const Wave& wave = WaveOf(round_);
    if (wave.nextbots > 0) index_nextBox = wave.nextbots;
    if (wave.enemies > 0) index_enemy = wave.enemies;

    switch (round_) {
        case 1:
            spawning_ = StartRoutine(Round_1());
            break;
        case 2:
            spawning_ = StartRoutine(Round_2());
            break;
        case 3:
            spawning_ = StartRoutine(Round_3());
            break;
        case 4:
            spawning_ = StartRoutine(Round_4());
            break;
        case 5:
            spawning_ = StartRoutine(Round_5());
            break;
        default:
            spawning_ = StartRoutine(Infinity_Round());
            break;
    }
}

void ManagerSurvival::IsNextRound(int _titleNpc) {
    switch (static_cast<TitleNpc>(_titleNpc)) {
        case TitleNpc::nextbox:
            --index_nextBox;
            break;
        case TitleNpc::enemy:
            --index_enemy;
            break;
        case TitleNpc::alliance:
            break;
    }
    if (index_enemy > 0 || index_nextBox > 0) return;
    // Deaths during the pause (a straggler, an ally) find both counters spent already; a
    // second pause would skip a round.
    if (pause_.Running()) return;
    if (text) text->text = "FINISH ROUND";
    pause_ = StartRoutine(Start_Round());
}

void ManagerSurvival::Spawn_Npc(int _titleNpc) {
    const auto side = static_cast<TitleNpc>(_titleNpc);
    if (side == TitleNpc::alliance) return;
    if (!PoolingManager::ins) return;
    PoolingManager& pools = *PoolingManager::ins;
    const auto& kinds = side == TitleNpc::nextbox ? pools.dataPoolingNextBox : pools.dataPoolings;
    if (pos_Spawn.empty() || kinds.empty()) {
        if (!warned_)
            platform::Log::Warning(
                "ManagerSurvival: no spawn point or no NPC record to spawn from; the rounds "
                "spawn nothing");
        warned_ = true;
        return;
    }
    const auto& point = pos_Spawn[platform::Random::Range(0, int(pos_Spawn.size()))];
    const int kind = platform::Random::Range(0, int(kinds.size()));
    platform::Entity* placed = nullptr;
    if (!point) {
        if (!warned_)
            platform::Log::Warning("ManagerSurvival: a spawn point is gone; its NPC is skipped");
        warned_ = true;
    } else if (side == TitleNpc::nextbox) {
        placed = pools.InitModNextBot(kind, point->Position());
    } else {
        placed = pools.InitModNpc(kind, point->Position());
    }
    // The round counts this NPC; one that could not be placed is counted out at once, or the
    // round would wait for it for good.
    if (!placed) IsNextRound(_titleNpc);
}

platform::Routine ManagerSurvival::SpawnWave(int nextbots, int enemies) {
    for (int i = 0; i < nextbots; ++i) {
        co_await platform::Seconds{kSpawnEvery};
        Spawn_Npc(static_cast<int>(TitleNpc::nextbox));
    }
    for (int i = 0; i < enemies; ++i) {
        co_await platform::Seconds{kSpawnEvery};
        Spawn_Npc(static_cast<int>(TitleNpc::enemy));
    }
    // Awaited, not started apart, so that stopping the round stops its fight command too.
    co_await StartAttack();
}

platform::Routine ManagerSurvival::Round_1() {
    return SpawnWave(kWaves[0].nextbots, kWaves[0].enemies);
}
platform::Routine ManagerSurvival::Round_2() {
    return SpawnWave(kWaves[1].nextbots, kWaves[1].enemies);
}
platform::Routine ManagerSurvival::Round_3() {
    return SpawnWave(kWaves[2].nextbots, kWaves[2].enemies);
}
platform::Routine ManagerSurvival::Round_4() {
    return SpawnWave(kWaves[3].nextbots, kWaves[3].enemies);
}
platform::Routine ManagerSurvival::Round_5() {
    return SpawnWave(kWaves[4].nextbots, kWaves[4].enemies);
}
platform::Routine ManagerSurvival::Infinity_Round() {
    return SpawnWave(kInfinityWave.nextbots, kInfinityWave.enemies);
}

platform::Routine ManagerSurvival::StartAttack() {
    co_await platform::Seconds{kAttackDelay};
    if (PoolingManager::ins) PoolingManager::ins->InitNPCAttack(false);
}

platform::Routine ManagerSurvival::Start_Round() {
    co_await platform::Seconds{kRoundPause};
    ++round_;
    Init_Round_Game();
}

void ManagerSurvival::StopRound() {
    StopRoutine(spawning_);
    StopRoutine(pause_);
    spawning_ = {};
    pause_ = {};
}
