/*
 * Polls a condition during one step, setting done before the action so re-entry cannot repeat it.
 */
#include "modes/TutorialStepCheck.h"

#include "modes/Game_Tutorial_Manager.h"

void TutorialStepCheck::Update() {
    Game_Tutorial_Manager* manager = Game_Tutorial_Manager::ins.Get();
    if (done || !manager || manager->_index != step || !condition || !condition()) return;
    done = true;
    if (action) action(*manager);
}
