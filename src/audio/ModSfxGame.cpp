/*
 * Counts kills into a streak and plays one sound per kill through SFXManager. Check_kill raises
 * the count, stamps the game time and sets the window's length; Update compares the clock with
 * those values and zeroes the count once the window has passed.
 */
#include "audio/ModSfxGame.h"

#include "audio/SFXManager.h"
#include "platform/core/Time.h"

namespace {
// Seconds a streak stays open after its latest kill, by the streak's new length.
constexpr float kWindowAfterFirst = 4.f;
constexpr float kWindowAfterDouble = 4.f;
constexpr float kWindowAfterTriple = 6.f;
constexpr float kWindowAfterQuadra = 6.f;
constexpr float kWindowAfterMega = 5.f;

void Play(std::string_view name) {
    if (SFXManager::ins) SFXManager::ins->PLaySound(name);
}
}  // namespace

platform::Ref<ModSfxGame> ModSfxGame::ins;

void ModSfxGame::Awake() {
    ins = this;
}

void ModSfxGame::Start() {
    index = 0;
}

void ModSfxGame::Update() {
    // Strictly greater: a kill exactly at the end of the window keeps the streak.
    if (platform::Time::GameTime() > time_kill + delay_Time) index = 0;
}

void ModSfxGame::Check_kill() {
    index += 1;
    time_kill = platform::Time::GameTime();
    // With kills at 10 s and 13 s, the second finds index at 2 and moves the window's end from 14
    // s to 17 s.
    switch (index) {
        case 1:
            First_kill();
            delay_Time = kWindowAfterFirst;
            break;
        case 2:
            Double_kill();
            delay_Time = kWindowAfterDouble;
            break;
        case 3:
            Triple_kill();
            delay_Time = kWindowAfterTriple;
            break;
        case 4:
            Quadra_kill();
            delay_Time = kWindowAfterQuadra;
            break;
        // The count keeps rising past five, so later kills also land here and renew the window.
        default:
            Mega_kill();
            delay_Time = kWindowAfterMega;
            break;
    }
}

void ModSfxGame::First_kill() {
    Play("kill_rampage");
}
void ModSfxGame::Double_kill() {
    Play("kill_double");
}
void ModSfxGame::Triple_kill() {
    Play("kill_triple");
}
void ModSfxGame::Quadra_kill() {
    Play("kill_godlike");
}
void ModSfxGame::Mega_kill() {
    Play("kill_unstopable");
}
