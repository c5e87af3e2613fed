#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"

namespace app {

/// The engine of one run with its scenes registered and its log sinks in place. Shared by the
/// headless runner and the desktop loop, so both start the game the same way.
class GameSession {
  public:
    /// Adds the console sink (warnings and errors; info too when verbose) and makes the engine
    /// with the file log in its state folder.
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Opens the scene named by the options. False, with the reason on standard error and
    /// the known scenes listed, when no such scene is registered.
    bool OpenStartScene();

    /// Frames a run of the options lasts at 60 frames a second; -1 when it has no end.
    long long FrameBudget() const;

    platform::Engine& GetEngine() { return *engine_; }
    const AppOptions& Options() const { return options_; }

  private:
    AppOptions options_;
    int consoleSink_ = -1;
    std::unique_ptr<platform::Engine> engine_;
};

/// Fixed frame time of headless runs, screenshots and counted frames.
inline constexpr float kFixedFrameSeconds = 1.f / 60.f;

}  // namespace app
