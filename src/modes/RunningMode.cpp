/*
 * Tests the managers' references in a fixed order: were two live at once, survival would win over
 * hunt, hunt over tutorial.
 */
#include "modes/RunningMode.h"

#include "modes/Game_Tutorial_Manager.h"
#include "modes/ManagerHunt.h"
#include "modes/ManagerSurvival.h"

namespace Mode {
RunningMode Current() {
    if (ManagerSurvival::ins) return RunningMode::Survival;
    if (ManagerHunt::ins) return RunningMode::Hunt;
    if (Game_Tutorial_Manager::ins) return RunningMode::Tutorial;
    return RunningMode::Sandbox;
}
}  // namespace Mode
