#include "frontline/Character.h"

#include "frontline/Movement.h"

namespace Solvane::Frontline {

namespace {
constexpr float kRunBoostFactor = 2.f;    // crouched speed multiplier while boosted
constexpr float kRunBoostSeconds = 15.f;  // game seconds the boost lasts
}  // namespace

platform::Ref<Character> Character::ins;

void Character::Awake() {
    ins = this;
}

void Character::OnRun() {
    if (Movement::ins) Movement::ins->speedCrouching *= kRunBoostFactor;
    StartRoutine(DelayRun());
}

platform::Routine Character::DelayRun() {
    co_await platform::Seconds{kRunBoostSeconds};
    if (Movement::ins) Movement::ins->speedCrouching *= 1.f / kRunBoostFactor;
}

void Character::AxisLookCamera(platform::Vector2 _axisLook) {
    axisLook = _axisLook * sensitivity;
}

}  // namespace Solvane::Frontline
