#include "modes/Game_Tutorial_Manager.h"

platform::Ref<Game_Tutorial_Manager> Game_Tutorial_Manager::ins;

void Game_Tutorial_Manager::Awake() {
    ins = this;
}
