/*
 * Simulates a social service whose state lives in a system of the current engine; Init decides the
 * outcome at once but delivers it later through SdkRuntime::After.
 */
#include "platform/sdk/Social.h"

#include "platform/core/Log.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

class SocialService : public EngineSystem {
  public:
    explicit SocialService(Engine&) {}
    bool initialized = false;
    int activations = 0;
    std::function<void(bool)> onHide;
};

SocialService& Service() { return Engine::Current().System<SocialService>(); }

}  // namespace

bool Social::IsInitialized() { return Service().initialized; }

void Social::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    Service().onHide = std::move(onHide);
    auto& rt = SdkRuntime::Current();
    // Drawn here rather than in the callback, so the order of Init calls, not their latencies,
    // fixes which draw each one gets.
    const bool fails = rt.Chance(rt.Float("social.initFailure", 0, 0, 1));
    rt.After(rt.Float("social.latency", 0.2f, 0, 60), [fails, onInit = std::move(onInit)] {
        // The flag is set before onInit so that onInit can read it. onInit runs after a failure
        // too, and IsInitialized tells the two apart.
        if (!fails) Service().initialized = true;
        if (onInit) onInit();
    });
}

void Social::ActivateApp() {
    if (!Service().initialized) {
        Log::Warning("Social: ActivateApp before the service is initialised");
        return;
    }
    ++Service().activations;
}

int Social::Activations() { return Service().activations; }

void Social::CoverGame(bool covered) {
    if (Service().onHide) Service().onHide(!covered);
}

}  // namespace platform::sdk
