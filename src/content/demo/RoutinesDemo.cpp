/*
 * Demonstrates timed routines on a single spinning entity. Start launches a ticker that never
 * ends, a routine that stops and restarts game time, and one delayed call. They share the global
 * time scale, so while it is 0 the ticker's scaled wait stands still and only the real-time waits
 * go on.
 */
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace content {
namespace {

using namespace platform;

// Spins its entity and, through routines, reports scaled and real waits, a nested routine,
// a pause of the time scale and an Invoke.
class RoutinesDemoDriver : public Component {
  public:
    int ticks = 0;

    void Start() override {
        StartRoutine(Ticker());
        StartRoutine(PauseAndResume());
        Invoke([] { Log::Info("demo/routines: invoked after 1.5 s"); }, 1.5f);
    }
    void Update() override { GetTransform().Rotate(Vector3(0, 1, 0), 90.f * Time::DeltaTime()); }

  private:
    Routine Ticker() {
        for (;;) {
            co_await Seconds{1.f};
            ++ticks;
            Log::Info("demo/routines: tick " + std::to_string(ticks) + " at game time " +
                      std::to_string(Time::GameTime()));
        }
    }
    Routine Nested() {
        co_await RealSeconds{0.5f};
        Log::Info("demo/routines: nested routine done (real time)");
    }
    // Game time stops for about 1.5 real seconds: 0.5 in Nested, then 1 here. Both waits must be
    // real ones, since a scaled wait would not finish at scale 0 and the scale would never be
    // restored.
    Routine PauseAndResume() {
        co_await Seconds{2.f};
        Time::SetTimeScale(0.f);
        Log::Info("demo/routines: time scale 0");
        co_await Nested();
        co_await RealSeconds{1.f};
        Time::SetTimeScale(1.f);
        Log::Info("demo/routines: time scale 1 again");
    }
};

}  // namespace

void RegisterRoutinesDemo(Engine& engine) {
    engine.RegisterScene("demo/routines", [](Scene& scene) {
        Entity& e = scene.CreateEntity("Routines Driver");
        e.AddComponent<RoutinesDemoDriver>();
    });
}

}  // namespace content
