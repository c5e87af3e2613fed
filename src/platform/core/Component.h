#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Entity;
class Transform;
class Engine;
class Collider;
struct Collision;
struct ControllerColliderHit;

/// Base of every component. Hooks are virtual and empty; the engine calls them as the frame
/// order says (Engine.h). Never call a base-class hook from an override: the base versions of
/// Update, LateUpdate and FixedUpdate tell the engine that the class has none.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    /// The entity this component is attached to; valid for the component's whole life.
    Entity& GetEntity() const { return *entity_; }
    Transform& GetTransform() const;
    /// The entity's name.
    const std::string& Name() const;
    /// Engine of the entity.
    Engine& GetEngine() const;

    /// The component's own enabled flag.
    bool Enabled() const { return enabled_; }
    /// Turns the component on or off: OnEnable / OnDisable when the entity is active. Routines
    /// keep running while disabled.
    void SetEnabled(bool enabled);
    /// Enabled and on an entity that is active in the hierarchy (and awake).
    bool IsActiveAndEnabled() const { return live_; }

    /// Shortcuts to the entity's components.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Starts a routine owned by this component: runs it at once up to its first wait. On an
    /// inactive entity it logs an error and does nothing (the handle is not running).
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine (and the routines it runs nested); a finished handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this component; pending Invokes are not routines and stay.
    void StopAllRoutines();
    /// Calls fn after delaySeconds of scaled time. The call belongs to the component: it stays
    /// pending while the component is disabled or its entity inactive, and through
    /// StopAllRoutines; only CancelInvoke or destroying the component ends it.
    void Invoke(std::function<void()> fn, float delaySeconds);
    /// Calls fn after delaySeconds and then every repeatSeconds (> 0), as Invoke.
    void InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds);
    /// Cancels every pending Invoke of this component.
    void CancelInvoke();
    /// True while an Invoke of this component is pending.
    bool IsInvoking() const;
    /// Number of routines of this component that are running (pending Invokes not counted).
    std::size_t RoutineCount() const;

    /// The dynamic class name, for log lines.
    std::string TypeName() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { hookMask_ &= ~kHookUpdate; }
    virtual void LateUpdate() { hookMask_ &= ~kHookLateUpdate; }
    virtual void FixedUpdate() { hookMask_ &= ~kHookFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    virtual void OnApplicationPause(bool) {}

  private:
    friend class Entity;
    friend class Engine;
    friend class Routine;

    static constexpr std::uint8_t kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4;

    void RemoveRoutine(RoutineState& state);
    /// Stops the routines and the pending Invokes (the component is being destroyed).
    void StopRoutinesAndInvokes();
    void StartInvoke(Routine body);
    static Routine InvokeBody(Component* self, std::function<void()> fn, float delay, float repeat);

    Entity* entity_ = nullptr;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::size_t runIndex_ = SIZE_MAX;  ///< slot in the engine's running list
    std::uint8_t hookMask_ = kHookUpdate | kHookLateUpdate | kHookFixedUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  ///< OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

}  // namespace platform

// Entity completes the templates above.
#include "platform/core/Entity.h"
