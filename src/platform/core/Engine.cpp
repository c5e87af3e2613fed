/*
 * Runs the frame loop and answers the static Time calls from the current engine's clock. Step
 * moves the clocks on, runs as many fixed steps as the scaled time allows, then takes component
 * hooks, waiting routines and systems through their phases. Destroy only queues its target, and
 * Step works through the queue after the last phase, before a requested scene load. Time spent is
 * booked separately for the game and for each system, and published once per frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// One pointer for the whole process, not owned and not per thread.
Engine* gCurrent = nullptr;

// The steady clock never jumps with the wall clock; only differences between two readings mean
// anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string XdgDir(const char* var, const char* fallback) {
    // A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
    // data folder is /home/u/.local/share/spawnfield; without HOME the path starts at the working
    // directory.
    if (const char* v = std::getenv(var); v && *v) return std::string(v) + "/spawnfield";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/spawnfield";
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), rng_(options_.seed), assets_(std::make_unique<Assets>()) {
    dataDir_ =
        options_.dataDir.empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : options_.dataDir;
    configDir_ =
        options_.configDir.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : options_.configDir;
    stateDir_ =
        options_.stateDir.empty() ? XdgDir("XDG_STATE_HOME", ".local/state") : options_.stateDir;
    if (options_.fileLog) fileSink_ = Log::AddFileSink(stateDir_ + "/spawnfield.log");
    active_.reset(new Scene(*this, "Untitled", -1));
    persistent_.reset(new Scene(*this, "DontDestroyOnLoad", -1));
    previousCurrent_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    // Made current first, so hooks that run during the teardown reach this engine through the
    // static views. Systems hear of the unloading while entities still live, and are shut down and
    // freed only after both scenes are torn down, so component hooks can still use them.
    gCurrent = this;
    for (EngineSystem* s : SortedSystems()) s->SceneUnloading(*active_);
    TearDownScene(*active_);
    TearDownScene(*persistent_);
    for (EngineSystem* s : SortedSystems()) s->Shutdown();
    active_.reset();
    persistent_.reset();
    frameWaits_.clear();
    fixedWaits_.clear();
    endWaits_.clear();
    systemOrder_.clear();
    systems_.clear();
    if (fileSink_ >= 0) Log::RemoveSink(fileSink_);
    gCurrent = previousCurrent_ == this ? nullptr : previousCurrent_;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}
Engine* Engine::CurrentOrNull() {
    return gCurrent;
}
void Engine::MakeCurrent() {
    gCurrent = this;
}

std::vector<EngineSystem*> Engine::SortedSystems() const {
    std::vector<EngineSystem*> out;
    out.reserve(systems_.size());
    for (const auto& [type, sys] : systems_) out.push_back(sys.get());
    // The input comes from an unordered map, so systems with equal Order() have no promised
    // sequence, not even the one they were made in. Give them different values where it matters.
    std::stable_sort(out.begin(), out.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
    return out;
}

const std::vector<EngineSystem*>& Engine::SystemsForPhase() {
    // A system made during a phase re-sorts systemOrder_; the phase walks this copy, whose
    // storage is reused from frame to frame.
    phaseSystems_.assign(systemOrder_.begin(), systemOrder_.end());
    return phaseSystems_;
}

template <class Fn>
void Engine::RunSystems(Fn phase) {
    for (EngineSystem* s : SystemsForPhase()) {
        const double t0 = Now();
        phase(*s);
        s->frameSeconds_ += Now() - t0;
    }
}

template <class Fn>
void Engine::RunGame(Fn fn) {
    const double t0 = Now();
    fn();
    // Added up, because one frame enters here several times: in each fixed step, for Update, for
    // LateUpdate and for the end-of-frame routines.
    timings_.game += (Now() - t0) * 1e3;
}

void Engine::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c.TypeName() + "." + hook + " on '" + c.Name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.TypeName() + "." + hook + " on '" + c.Name() + "'");
    }
}

void Engine::Step(float realDeltaSeconds) {
    gCurrent = this;
    stepping_ = true;
    // Clears the flag on every way out, including an exception from a system's phase, which is not
    // caught here. It stays set during the scene activation at the end.
    struct SteppingEnd {
        bool& flag;
        ~SteppingEnd() { flag = false; }
    } steppingEnd{stepping_};
    TimeState& t = time_;
    ++t.frameCount;
    const double frameStart = Now();
    timings_ = FrameTimings{};
    for (EngineSystem* s : systemOrder_) s->frameSeconds_ = 0;

    // 1. Scene activations and outside callbacks.
    ApplyAsyncLoads();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        // Swapped out so that callbacks run without the lock: one that calls Post would otherwise
        // block on the mutex its own thread holds. What it posts waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a queued callback: ") + e.what());
        }
    }

    // 2. Clocks and fixed steps.
    const float real = std::max(0.f, realDeltaSeconds);
    t.realtime += real;
    // Only realtime takes the full delta. After a 2 s stall with a maximum of 1/3 s, realtime
    // gains 2 while unscaledTime gains 1/3, and deltaTime is 1/3 times the scale.
    const float capped = std::min(real, t.maximumDeltaTime);
    t.unscaledDeltaTime = capped;
    t.unscaledTime += capped;
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    if (t.timeScale > 0.f) {
        fixedAccumulator_ += t.deltaTime;
        const float frameDelta = t.deltaTime;
        // What is left over carries to the next frame: a delta of 0.05 with a step of 0.02 runs
        // two steps and keeps 0.01. The small tolerance lets a step run when rounding leaves the
        // sum just short of it.
        while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7) {
            fixedAccumulator_ -= t.fixedDeltaTime;
            ++t.fixedStepCount;
            t.fixedTime += t.fixedDeltaTime;
            t.inFixedStep = true;
            // Time::DeltaTime reads this field, so code in a fixed step sees the step's length.
            // The frame's own value is put back after each step for the phases that follow.
            t.deltaTime = t.fixedDeltaTime;
            RunGame([this] {
                StartPending();
                RunHook(Component::kHookFixedUpdate);
            });
            RunSystems([&t](EngineSystem& s) { s.FixedStep(t.fixedDeltaTime); });
            RunGame([this] { ResumeList(fixedWaits_); });
            t.inFixedStep = false;
            t.deltaTime = frameDelta;
        }
    }

    // 3. Input and UI, Start, Update.
    RunSystems([](EngineSystem& s) { s.EarlyUpdate(); });
    RunGame([this] {
        StartPending();
        RunHook(Component::kHookUpdate);
        // 4. Routines, then tweens, agents, animators.
        ResumeFrameWaits();
    });
    RunSystems([](EngineSystem& s) { s.PostUpdate(); });

    // 5. LateUpdate, render, end of frame.
    RunGame([this] {
        StartPending();
        RunHook(Component::kHookLateUpdate);
    });
    RunSystems([](EngineSystem& s) { s.Render(); });
    RunGame([this] { ResumeList(endWaits_); });

    // 6. Destruction and scene loads.
    ProcessDestroyQueue();
    // Taken before a requested scene is activated, so that load is not counted in the frame. The
    // draw time was reported before this step ended, so it belongs to earlier drawing.
    timings_.frame = (Now() - frameStart) * 1e3;
    timings_.draw = drawMilliseconds_;
    lastTimings_ = timings_;
    for (EngineSystem* s : systemOrder_) s->lastFrameSeconds_ = s->frameSeconds_;
    if (!pendingLoad_.empty()) {
        // Emptied before the activation, so a name stored while the new scene comes up survives
        // until the next frame. The clear() is needed because a moved-from string has no
        // guaranteed content.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        ActivateScene(name);
    }
}

void Engine::RunFor(float seconds, float dt) {
    // Rounds to the nearest whole frame: 1 s at 0.3 s gives 3 frames, so 0.9 s pass.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    // Systems hear a resume before the components and a pause after them, so a store that
    // saves on pause sees what the components wrote in their own pause hooks.
    if (!paused)
        for (EngineSystem* s : SortedSystems()) s->ApplicationPause(paused);
    // Gathered first, since a hook may change the lists being walked. Empty slots in running_ are
    // skipped.
    std::vector<Component*> live;
    for (Component* c : running_)
        if (c) live.push_back(c);
    // Adds live components that hold no slot in running_; the index test keeps those listed above
    // from being called twice.
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (Entity* e : scene->AllEntities(false))
            for (auto& c : e->Components())
                if (c->live_ && c->runIndex_ == SIZE_MAX) live.push_back(c.get());
    for (Component* c : live)
        SafeCall(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    if (paused)
        for (EngineSystem* s : SortedSystems()) s->ApplicationPause(paused);
}

void Engine::Destroy(Entity& e, float delaySeconds) {
    if (delaySeconds > 0) {
        // Measured on scaled time, so the delay stands still at time scale 0. destroyQueued_ stays
        // unset, so a plain Destroy before the due time still takes effect.
        delayedDestroy_.push_back({Ref<Object>(&e), time_.time + delaySeconds});
        return;
    }
    if (e.destroyQueued_) return;
    e.destroyQueued_ = true;
    destroyQueue_.push_back(Ref<Object>(&e));
}

void Engine::Destroy(Component& c, float delaySeconds) {
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy the entity '" + c.Name() +
                   "'");
        return;
    }
    if (delaySeconds > 0) {
        delayedDestroy_.push_back({Ref<Object>(&c), time_.time + delaySeconds});
        return;
    }
    if (c.destroyQueued_) return;
    // Keeps a second call from queuing it twice, and from here on SetEnabled only stores its flag.
    c.destroyQueued_ = true;
    destroyQueue_.push_back(Ref<Object>(&c));
}

void Destroy(Entity& e, float delaySeconds) {
    // Uses the entity's own engine, which need not be the current one.
    e.GetEngine().Destroy(e, delaySeconds);
}
void Destroy(Component& c, float delaySeconds) {
    c.GetEngine().Destroy(c, delaySeconds);
}

Assets& Assets::Current() {
    return Engine::Current().GetAssets();
}

// Time view.
float Time::DeltaTime() {
    return Engine::Current().Clock().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().Clock().unscaledDeltaTime;
}
float Time::GameTime() {
    // A float gets coarse as time grows: at 36000 s its steps are about 0.004 s. Use the double
    // for small differences.
    return static_cast<float>(GameTimeAsDouble());
}
double Time::GameTimeAsDouble() {
    const TimeState& t = Engine::Current().Clock();
    // Within a fixed step this is the step's own clock, as time has already moved on by the whole
    // frame.
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(Engine::Current().Clock().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Engine::Current().Clock().realtime);
}
float Time::TimeScale() {
    return Engine::Current().Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which also stops the fixed steps.
    Engine::Current().Clock().timeScale = std::max(0.f, scale);
}
float Time::FixedDeltaTime() {
    return Engine::Current().Clock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float s) {
    // The floor keeps the fixed-step loop in Step finite: with a step of 0 the accumulator would
    // never shrink.
    Engine::Current().Clock().fixedDeltaTime = std::max(1e-4f, s);
}
float Time::FixedTime() {
    return static_cast<float>(Engine::Current().Clock().fixedTime);
}
long long Time::FrameCount() {
    return Engine::Current().Clock().frameCount;
}
bool Time::InFixedTimeStep() {
    return Engine::Current().Clock().inFixedStep;
}

}  // namespace platform
