/*
 * Ties each scene name to the function that builds it, once the framework's start-up is installed.
 */
#include "content/scenes/GameScenes.h"

#include "content/scenes/SceneBuilders.h"
#include "frontline/Bootstraper.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterGameScenes(platform::Engine& engine) {
    // The framework's services exist before the first scene's components wake.
    Solvane::Frontline::Bootstraper::InstallOn(engine);
    // The order of these calls matters: Loading must stay first to keep index 0. Scenes are loaded
    // by these exact names, as the menu does with "Rig_Yard".
    engine.RegisterScene("Loading", scenes::BuildLoading);
    engine.RegisterScene("Game_Tutorial", scenes::BuildGame_Tutorial);
    engine.RegisterScene("GameMenu", scenes::BuildGameMenu);
    engine.RegisterScene("Game_1", scenes::BuildGame_1);
    engine.RegisterScene("Game_2", scenes::BuildGame_2);
    engine.RegisterScene("Game_3", scenes::BuildGame_3);
    engine.RegisterScene("Game_4", scenes::BuildGame_4);
    engine.RegisterScene("Game_5", scenes::BuildGame_5);
    engine.RegisterScene("Rig_Yard", scenes::BuildRig_Yard);
}

}  // namespace content
