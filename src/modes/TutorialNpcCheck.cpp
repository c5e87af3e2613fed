/*
 * Switching the entity off advances and logs only while a tutorial manager is live.
 */
#include "modes/TutorialNpcCheck.h"

#include "modes/Game_Tutorial_Manager.h"

void TutorialNpcCheck::OnDisable() {
    if (!Game_Tutorial_Manager::ins) return;
    Game_Tutorial_Manager::ins->Next_Step(kStepDelay);
    Game_Tutorial_Manager::ins->LogEvent("TUTORIAL_COMPLETE_3");
}
