#pragma once
// A seeded random player: touches, drags, keys, mouse and gamepad input at human pace, fed
// through the desktop's input mapping into the game, with the game checked after every event.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputMapper.h"
#include "platform/core/Math.h"

namespace platform {
class Engine;
}

namespace app {

class GameSession;

/// An error-level line the game writes on purpose, and why.
struct MonkeyAllowedError {
    const char* text;    ///< a line containing this text is expected
    const char* reason;  ///< who writes it and why it is not a fault
};

/// The error-level lines a run may log without a fault. Besides these, the framework's audio
/// service writes the bare name of every sound it plays at error level (its trace of sounds):
/// a line that names a clip being played is not a fault either.
const std::vector<MonkeyAllowedError>& MonkeyAllowedErrors();

/// The first fault of a run.
struct MonkeyFault {
    long long event = 0;  ///< number of the event after which it was seen (1-based)
    std::string what;     ///< what was wrong
};

/// What a run did.
struct MonkeyResult {
    long long events = 0;  ///< events fed
    long long frames = 0;  ///< frames stepped
    int launches = 1;      ///< starts of the game (a quit is followed by a new one)
    std::map<std::string, long long> eventsInScene;  ///< events fed while each scene was active
    std::map<std::string, long long> eventKinds;     ///< events fed of each kind
    std::optional<MonkeyFault> fault;                ///< the first fault; the run stops there
};

/// Plays the game at random from its first scene. One game session at a time lives inside
/// the monkey; when the game quits, the player starts it again on the same data folder.
class Monkey {
  public:
    /// options: the data folder, the engine seed and the scene to start with. seed drives the
    /// monkey's own choices; the same seed and options give the same run. Events from
    /// traceFrom on (1-based) are printed as they are fed; 0 prints none.
    Monkey(const AppOptions& options, std::uint64_t seed, long long traceFrom = 0);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Starts the game: false (with the reason on standard error) when the scene is unknown.
    bool Start();
    /// Feeds one event and checks the game after it. False once a fault is found.
    bool Next();
    /// The checks of the end of a run: the game saved and closed, its saved files valid.
    void Finish();
    /// Feeds events until count are fed, a fault is found or stop() says so; then Finish.
    const MonkeyResult& Run(long long count, const std::function<bool()>& stop = {});

    const MonkeyResult& Result() const { return result_; }
    /// The engine of the game now running.
    platform::Engine& GetEngine();

    /// Longest run of unscaled seconds the time scale may stay 0.
    static constexpr float kFrozenLimitSeconds = 600;
    /// Longest run of unscaled seconds with time stopped and no live control on screen.
    static constexpr float kNoControlLimitSeconds = 30;

    /// A control a finger can use: live, enabled and on screen.
    struct Target {
        std::string name;          ///< its entity's name
        platform::Vector2 min{0};  ///< screen rectangle, pixels from the bottom left
        platform::Vector2 max{0};
        platform::Vector2 at{0};  ///< a point where it is the topmost control
    };

  private:
    struct ErrorLine {
        std::string text;
        bool audioTrace = false;
    };

    void Launch();
    void Frames(int count);
    std::vector<Target> LiveTargets();
    void Tap(platform::Vector2 at, int holdFrames);
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames);
    void PressKey();
    void UseMouse();
    void UseGamepad();
    void Check();
    void CheckFiles(const std::string& why);
    void Fault(std::string what);
    void Trace(const std::string& what);
    platform::Vector2 AnywhereOnScreen();
    int Uniform(int low, int high);
    float UniformFloat(float low, float high);

    AppOptions options_;
    std::mt19937_64 rng_;
    long long traceFrom_;
    std::unique_ptr<GameSession> session_;
    InputMapper mapper_;
    int logSink_ = -1;
    std::mutex errorsMutex_;
    std::vector<ErrorLine> errors_;
    MonkeyResult result_;
    std::vector<Target> targets_;  ///< the live controls after the last event
    std::string scene_;
    long long eventsHere_ = 0;
    float frozenSeconds_ = 0;
    float noControlSeconds_ = 0;
    float lastScale_ = 1;       ///< time scale after the last event
    long long eventStart_ = 0;  ///< frame count when the current event began
};

/// The --monkey run of the options: prints its figures on standard output, or the fault with
/// the seed, the event number and the command that replays it on standard error. Returns
/// kExitOk, kExitFailure after a fault, kExitUsage for an unknown scene.
int RunMonkey(const AppOptions& options, const std::function<bool()>& stop);

}  // namespace app
