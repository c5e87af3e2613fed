/*
 * Steps the engine at a fixed frame time, or hands the run to RunMonkey; on both paths SIGINT and
 * SIGTERM set a shared atomic flag that is polled, and the earlier handlers are put back at the
 * end.
 */
#include "app/HeadlessRunner.h"

#include <atomic>
#include <csignal>

#include "app/GameSession.h"
#include "app/Monkey.h"
#include "platform/core/Log.h"

namespace app {
namespace {

std::atomic<bool> gStopSignal{false};

extern "C" void OnStopSignal(int) {
    gStopSignal = true;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    if (options.monkey) {
        gStopSignal = false;
        auto previousInt = std::signal(SIGINT, OnStopSignal);
        auto previousTerm = std::signal(SIGTERM, OnStopSignal);
        const int status = RunMonkey(options, [] { return gStopSignal.load(); });
        std::signal(SIGINT, previousInt);
        std::signal(SIGTERM, previousTerm);
        return status;
    }
    GameSession session(options);
    if (!session.OpenStartScene()) return kExitUsage;
    platform::Engine& engine = session.GetEngine();

    gStopSignal = false;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);

    const long long budget = session.FrameBudget();
    long long frame = 0;
    // A negative budget means no limit, while 0 ends the run before its first step. The flag is
    // read between steps, so a signal lets the current frame finish.
    while ((budget < 0 || frame < budget) && !engine.QuitRequested() && !gStopSignal) {
        engine.Step(kFixedFrameSeconds);
        ++frame;
    }
    platform::Log::Info("headless run ended after " + std::to_string(frame) + " frames");

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return kExitOk;
}

}  // namespace app
