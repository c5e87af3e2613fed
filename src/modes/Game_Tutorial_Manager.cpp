#include "modes/Game_Tutorial_Manager.h"

platform::Ref<Game_Tutorial_Manager> Game_Tutorial_Manager::ins;

void Game_Tutorial_Manager::Awake() {
    ins = this;
}

void Game_Tutorial_Manager::InitStep(std::int32_t _step) {
    _index = _step;
}

platform::Routine Game_Tutorial_Manager::Delay_Step(float _delay_time) {
    co_await platform::Seconds{_delay_time};
    InitStep(_index + 1);
}

void Game_Tutorial_Manager::Next_Step(float delay_time) {
    StartRoutine(Delay_Step(delay_time));
}
