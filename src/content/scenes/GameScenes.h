#pragma once

namespace platform {
class Engine;
}

namespace content {

/// Registers the game's scenes with engine, the loading scene "Loading" first (build index 0),
/// then "Game_Tutorial", "GameMenu" and "Game_1" ... "Game_5", and has the framework's start-up
/// (service locator, "Sound Manager") run just before the first scene is built.
void RegisterGameScenes(platform::Engine& engine);

}  // namespace content
