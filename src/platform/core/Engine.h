#pragma once
// The frame loop. One frame, `Engine::Step(realDeltaSeconds)`:
//  1. due scene activations; queued outside-service callbacks (Post);
//  2. deltaTime = min(real, 1/3 s) * timeScale; while the accumulator holds a fixed step:
//     Start of pending components, FixedUpdate, systems' FixedStep (physics, contact hooks),
//     routines waiting for a fixed step. Time scale 0 means no fixed step;
//  3. systems' EarlyUpdate (input, UI pointer events); Start; Update;
//  4. routines waiting for a frame, seconds, real seconds or a condition; systems' PostUpdate
//     (tweens, navigation agents, animators);
//  5. Start (components made during Update); LateUpdate; systems' Render; end-of-frame routines;
//  6. deferred destruction; requested scene loads.
// Every hook call is wrapped: an exception is logged with the component and entity and the
// frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class Entity;
class Object;
class Assets;

/// Where the engine keeps its files and how it starts.
struct EngineOptions {
    std::uint64_t seed = 1;  ///< seed of the engine's Random
    std::string dataDir;     ///< preferences and service files; "" means the XDG default
    std::string configDir;   ///< settings.json; "" means the XDG default
    std::string stateDir;    ///< logs; "" means the XDG default
    bool fileLog = false;    ///< write the log to stateDir/spawnfield.log
};

/// A per-engine service stepped by the frame loop (physics world, navigation, UI, tweens,
/// animators, input, preferences). Made on first use by `Engine::System<T>()`.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Order among systems in the same phase: lower runs first.
    virtual int Order() const { return 0; }
    /// Phase 2, after FixedUpdate, once per fixed step of dt seconds.
    virtual void FixedStep(float /*dt*/) {}
    /// Phase 3, before Start and Update.
    virtual void EarlyUpdate() {}
    /// Phase 4, after the frame's routines.
    virtual void PostUpdate() {}
    /// Phase 5, after LateUpdate.
    virtual void Render() {}
    /// A scene was built; its entities have not woken yet.
    virtual void SceneBuilt(Scene&) {}
    /// A scene is about to be unloaded; its entities still live.
    virtual void SceneUnloading(Scene&) {}
    /// The application was paused or resumed.
    virtual void ApplicationPause(bool /*paused*/) {}
    /// The application is quitting or the engine is shutting down.
    virtual void Shutdown() {}

    /// Milliseconds this system's phases took in the last whole frame.
    double LastFrameMilliseconds() const { return lastFrameSeconds_ * 1e3; }

  private:
    friend class Engine;
    double frameSeconds_ = 0, lastFrameSeconds_ = 0;
};

/// Where the last whole frame's time went, in milliseconds of the main thread's clock.
struct FrameTimings {
    double frame = 0;  ///< all of Engine::Step
    double game = 0;   ///< components' hooks and routines (with the queries they make)
    double draw = 0;   ///< drawing after the step, as the application reports it
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that static views (Time, Random, SceneManager ...) act on: the last one made
    /// or made current. Throws std::logic_error when there is none.
    static Engine& Current();
    /// The current engine, or nullptr when none runs.
    static Engine* CurrentOrNull();
    /// Makes this the engine the static views act on.
    void MakeCurrent();

    /// Runs one frame of realDeltaSeconds (>= 0).
    void Step(float realDeltaSeconds);
    /// Runs frames of dt until seconds of real time have passed.
    void RunFor(float seconds, float dt = 1.f / 60.f);

    /// The options the engine was made with.
    const EngineOptions& Options() const { return options_; }
    /// Preferences and service files (XDG default filled in); made, and held for this running
    /// copy, with the first system that keeps files (see FolderLocks).
    const std::string& DataDir() const { return dataDir_; }
    /// settings.json's folder (XDG default filled in).
    const std::string& ConfigDir() const { return configDir_; }
    /// Log folder (XDG default filled in).
    const std::string& StateDir() const { return stateDir_; }

    /// The clocks; Time reads them. Writable for tests and the time scale.
    TimeState& Clock() { return time_; }
    /// The engine's one seeded generator (Random's static calls use it).
    RandomGenerator& Rng() { return rng_; }
    /// The engine's asset registry; lives as long as the engine.
    Assets& GetAssets() { return *assets_; }

    /// The per-engine system of type T, made on first use as T(Engine&).
    template <class T>
    T& System();
    /// The system of type T when it exists.
    template <class T>
    T* FindSystem() const;

    /// Queues fn for the start of the next frame, on the main thread. Safe from any thread.
    void Post(std::function<void()> fn);

    // Scenes.
    /// Registers a scene builder; build indices follow registration order.
    void RegisterScene(const std::string& name, Scene::Builder builder);
    /// True when a scene of this name is registered.
    bool HasScene(std::string_view name) const;
    /// Build index of a registered scene, or -1.
    int SceneIndex(std::string_view name) const;
    /// Registered scene names in build order.
    const std::vector<std::string>& SceneNames() const { return sceneOrder_; }
    /// Builds a scene right now in place of the active one (for start-up and tests); called
    /// during a frame it waits for the frame's end like LoadScene. False and an error logged
    /// when unknown.
    bool LoadSceneNow(const std::string& name);
    /// SceneManager::LoadScene: replaces the active scene at the end of the frame.
    void RequestSceneLoad(const std::string& name);
    /// SceneManager::LoadSceneAsync.
    std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(const std::string& name);
    /// The scene new entities go to; an empty "Untitled" scene before the first load.
    Scene& ActiveScene() { return *active_; }
    /// Holder of the entities kept across loads.
    Scene& PersistentScene() { return *persistent_; }
    /// DontDestroyOnLoad: moves a root entity and its hierarchy to the persistent scene.
    void KeepAcrossLoads(Entity& root);
    /// Runs fn once, just before the first scene of this engine is built (by LoadSceneNow, a
    /// requested or an asynchronous load), so that what it makes exists before any scene
    /// component wakes. Added once a scene has been built, fn runs at once. An exception is
    /// logged and the load goes on.
    void BeforeFirstSceneLoad(std::function<void()> fn);

    // Objects.
    /// Destroys at the end of this frame (or after delaySeconds of scaled time).
    void Destroy(Entity& e, float delaySeconds = 0);
    /// The same for one component; a Transform cannot be destroyed alone (error logged).
    void Destroy(Component& c, float delaySeconds = 0);
    /// Builds a template (see Instantiate); pos and rot are world values when given.
    Entity& InstantiateTemplate(const Template& t, Transform* parent, const Vector3* pos,
                                const Quaternion* rot);
    /// True while the engine builds a scene or a template (hooks are held back).
    bool Building() const { return buildDepth_ > 0; }

    // Application state.
    /// OnApplicationPause(paused) to every live component and system.
    void SetApplicationPaused(bool paused);
    /// Whether the application is paused (in the background).
    bool ApplicationPaused() const { return paused_; }
    /// Asks the runner to stop after this frame (Application::Quit).
    void RequestQuit() { quitRequested_ = true; }
    /// True once a quit was asked for.
    bool QuitRequested() const { return quitRequested_; }

    /// Calls fn, logging any exception with what and who (`hook` on `component`).
    void SafeCall(Component& component, const char* hook, const std::function<void()>& fn);

    /// Routines waiting right now, for tests and benchmarks.
    std::size_t WaitingRoutines() const;

    /// The last whole frame's timings; a system's own share is its LastFrameMilliseconds.
    const FrameTimings& LastFrameTimings() const { return lastTimings_; }
    /// Milliseconds the system of type T took in the last whole frame; 0 when it does not exist.
    template <class T>
    double SystemMilliseconds() const {
        const T* s = FindSystem<T>();
        return s ? s->LastFrameMilliseconds() : 0;
    }
    /// The application's drawing time of the frame it has just drawn, shown with the next.
    void SetDrawMilliseconds(double ms) { drawMilliseconds_ = ms; }

  private:
    friend class Component;
    friend class Entity;
    friend class Transform;
    friend class Scene;
    friend class Routine;
    friend class RoutineHandle;
    friend bool SuspendCurrent(std::coroutine_handle<>, WaitKind, double, std::function<bool()>);

    // Lifecycle.
    void WakeHierarchy(Entity& root);
    void WakeEntity(Entity& e);
    void DeactivateHierarchy(Entity& root);
    void ComponentEnabled(Component& c);
    void ComponentDisabled(Component& c);
    void AwakeComponent(Component& c);
    void StartPending();
    void RunHook(std::uint8_t bit);
    void CompactRunning();
    void ProcessDestroyQueue();
    void DestroyNow(Entity& e);
    void DestroyComponentNow(Component& c);
    void TearDownScene(Scene& s);

    // Routines.
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Enqueue(const std::shared_ptr<RoutineState>& s);
    void FinishRoutine(const std::shared_ptr<RoutineState>& s);
    void StopRoutineState(const std::shared_ptr<RoutineState>& s);
    void ResumeFrameWaits();
    void ResumeList(std::vector<std::shared_ptr<RoutineState>>& list);
    // Lists of routines lent out for one walk, so that their storage is kept.
    std::vector<std::shared_ptr<RoutineState>> TakeScratch();
    void GiveScratch(std::vector<std::shared_ptr<RoutineState>> v);

    // Scenes.
    void ApplyAsyncLoads();
    void ActivateScene(const std::string& name);
    std::vector<EngineSystem*> SortedSystems() const;
    const std::vector<EngineSystem*>& SystemsForPhase();
    // Runs one phase of every system, each timed to its own account.
    template <class Fn>
    void RunSystems(Fn phase);
    // Runs fn on the game's account.
    template <class Fn>
    void RunGame(Fn fn);

    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };

    EngineOptions options_;
    std::string dataDir_, configDir_, stateDir_;
    int fileSink_ = -1;
    TimeState time_;
    double fixedAccumulator_ = 0;
    RandomGenerator rng_;
    std::unique_ptr<Assets> assets_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<EngineSystem*> phaseSystems_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    std::unordered_map<std::string, Scene::Builder> sceneBuilders_;
    std::vector<std::string> sceneOrder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<std::function<void()>> beforeFirstScene_;
    bool sceneBuilt_ = false;  ///< a scene has been built (the start-up hooks have run)

    std::vector<Component*> running_;
    bool runningDirty_ = false;
    int walkDepth_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startSpare_;  // storage the start queue trades with
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroy_;
    int buildDepth_ = 0;

    std::vector<std::shared_ptr<RoutineState>> frameWaits_, fixedWaits_, endWaits_;
    std::vector<std::vector<std::shared_ptr<RoutineState>>> routineScratch_;

    FrameTimings timings_, lastTimings_;
    double drawMilliseconds_ = 0;

    bool paused_ = false;
    bool quitRequested_ = false;
    bool stepping_ = false;
    Engine* previousCurrent_ = nullptr;
};

template <class T>
T& Engine::System() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systems_.emplace(typeid(T), std::move(owned));
    systemOrder_ = SortedSystems();
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

/// Destroys an entity or component of the current engine at the end of the frame.
void Destroy(Entity& e, float delaySeconds = 0);
void Destroy(Component& c, float delaySeconds = 0);
template <class T>
void Destroy(const Ref<T>& r, float delaySeconds = 0) {
    if (T* p = r.Get()) Destroy(*p, delaySeconds);
}

}  // namespace platform
