/*
 * Sets up one run of the game: the constructor adds the console sink, makes the engine, puts its
 * settings in place and registers the scenes, and OpenStartScene then loads the chosen scene and
 * places a crowd when the options ask for one. The options are copied, so later calls work from
 * the session's own copy. FrameBudget turns them into a frame count for the caller's loop.
 */
#include "app/GameSession.h"

#include <cmath>
#include <cstdio>

#include "app/AppSettings.h"
#include "content/crowd/Crowd.h"
#include "content/demo/DemoScenes.h"
#include "content/scenes/GameScenes.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "spawn/PoolingManager.h"

namespace app {

GameSession::GameSession(const AppOptions& options) : options_(options) {
    // A random player's run reports its own findings; the game's lines are in its log file.
    if (!options.monkey || options.verbose)
        consoleSink_ = platform::Log::AddConsoleSink(options.verbose ? platform::LogLevel::Info
                                                                     : platform::LogLevel::Warning);
    platform::EngineOptions eo;
    eo.seed = options.seed;
    eo.dataDir = options.dataDir;
    eo.fileLog = true;
    engine_ = std::make_unique<platform::Engine>(eo);
    engine_->System<platform::Settings>().UseDefaults(AppSettingsDefaults());
    platform::Application::ApplySettings(engine_->System<platform::Settings>());
    // The game first: its loading scene is build index 0.
    content::RegisterGameScenes(*engine_);
    content::RegisterDemoScenes(*engine_);
}

GameSession::~GameSession() {
    // The engine's shutdown may still log (saving preferences); keep the console until then.
    engine_.reset();
    // The id stays -1 when the constructor added no sink, as in a monkey run that is not verbose.
    if (consoleSink_ >= 0) platform::Log::RemoveSink(consoleSink_);
}

bool GameSession::OpenStartScene() {
    if (!engine_->HasScene(options_.scene)) {
        std::string known;
        for (const std::string& name : engine_->SceneNames()) known += "  " + name + "\n";
        std::fprintf(stderr, "spawnfield: unknown scene \"%s\"; the scenes are:\n%s",
                     options_.scene.c_str(), known.c_str());
        return false;
    }
    if (!engine_->LoadSceneNow(options_.scene)) return false;
    if (options_.npcs.empty()) return true;
    // The manager is reached through a static pointer, so it must be both set and part of the
    // scene just loaded; one that belongs to another scene counts as none.
    if (!PoolingManager::ins ||
        &PoolingManager::ins->GetEntity().GetScene() != &engine_->ActiveScene()) {
        std::fprintf(stderr, "spawnfield: --npcs needs a map with NPCs; \"%s\" has none\n",
                     options_.scene.c_str());
        return false;
    }
    const int placed =
        content::crowd::PlaceCrowd(*PoolingManager::ins, options_.npcs, options_.seed);
    platform::Log::Info("--npcs placed " + std::to_string(placed) + " NPCs");
    return true;
}

long long GameSession::FrameBudget() const {
    if (options_.frames) return *options_.frames;
    // Rounding absorbs the inexact float 1/60: 2.5 seconds gives 150 frames. An explicit frame
    // count has already won over seconds.
    if (options_.seconds) return std::llround(*options_.seconds / kFixedFrameSeconds);
    return -1;
}

}  // namespace app
