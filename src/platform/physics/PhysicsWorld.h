#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class Rigidbody;
class CharacterController;
class Joint;
struct PhysicsHandle;

/// The physics world of one engine, on Bullet: bodies, colliders, the layer matrix, contact
/// and trigger events, queries. Made on first use by `engine.System<PhysicsWorld>()`; colliders
/// and rigid bodies register themselves while active and enabled. Each fixed step it moves
/// static and kinematic colliders to their transforms, steps the simulation, writes dynamic
/// poses back, and sends enter/exit events. Main thread only.
class PhysicsWorld : public EngineSystem {
  public:
    /// An empty world with gravity (0, -9.81, 0); made by engine.System<PhysicsWorld>().
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    /// The world of engine, made on first use (as engine.System<PhysicsWorld>(), faster).
    static PhysicsWorld& Of(Engine& engine);

    /// Runs before the other fixed-step systems.
    int Order() const override { return -100; }
    /// Syncs transforms, steps dt seconds, writes dynamic poses back, sends the events.
    void FixedStep(float dt) override;
    /// Places interpolated bodies between their last two steps; a pose set by game code since
    /// the last step is taken by its body first and stays.
    void EarlyUpdate() override;

    // Settings (see Physics).
    /// Gravity in m/s².
    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);
    /// Layer pair a, b (0-31, clamped) stops colliding, or collides again.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Name of layer 0-31 ("" when unnamed or out of range).
    const std::string& LayerName(int layer) const;
    /// Names layer 0-31; out-of-range layers are ignored.
    void SetLayerName(int layer, std::string name);
    /// Layer with this name, or -1.
    int LayerByName(std::string_view name) const;

    /// Applies pending collider and body changes and moves static and kinematic colliders to
    /// their transforms.
    void SyncTransforms();

    // Queries (see Physics for the contracts).
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                         const Vector3& direction, float maxDistance,
                                         std::uint32_t layerMask, QueryTriggerInteraction triggers);
    std::optional<RaycastHit> BoxCast(const Vector3& center, const Vector3& halfExtents,
                                      const Vector3& direction, const Quaternion& orientation,
                                      float maxDistance, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                         std::uint32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers);

    // Counts, for tests and tools.
    std::size_t ColliderCount() const;  ///< colliders in the world
    std::size_t BodyCount() const;      ///< rigid bodies in the world
    std::size_t JointCount() const;     ///< joints whose constraint is in the world
    /// Times an object was compared with its transform to be synced: every object once per
    /// frame and per step, and between them only the objects whose transforms were written.
    std::size_t PoseChecks() const;
    /// Collision objects built so far (every body, collider or capsule put in the world anew).
    std::size_t ObjectsBuilt() const;
    /// Objects the rays, sweeps and overlaps of game code have looked at so far: each one that
    /// their search handed over to be tested against the query's layers and triggers.
    std::size_t QueryCandidates() const;
    /// The underlying `btDiscreteDynamicsWorld*`, for tools and benchmarks that call Bullet
    /// directly; owned by this world.
    void* NativeWorld() const;

    // Used by the physics components (registration while active and enabled, property
    // changes, body state); not for game code. Body functions act on the body in the world.
    void Register(Collider& collider);
    /// Builds the object of a collider that is off and keeps it aside for its first Register.
    void Prepare(Collider& collider);
    /// Takes the collider out; with notifyPairs its touching partners get their exits now. The
    /// object of a trigger or a static collider is kept aside for the collider's return, so
    /// that switching it off and on builds nothing.
    void Unregister(Collider& collider, bool notifyPairs = true);
    /// The collider goes for good: the object kept aside for it goes too.
    void DropParked(Collider& collider);
    void ColliderChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    /// A joint joins; its constraint is built once both its bodies are in the world.
    void Register(Joint& joint);
    /// A joint leaves; its constraint, if built, is taken out at once.
    void Unregister(Joint& joint);
    /// A joint's setting changed: it is built again at the next step or query.
    void JointChanged(Joint& joint);
    /// True while the joint's constraint is in the world (pending changes applied first).
    bool JointConnected(const Joint& joint) const;
    Vector3 BodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, const Vector3& v);
    Vector3 BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyAngularVelocity(Rigidbody& body, const Vector3& w);
    bool BodyPose(const Rigidbody& body, Vector3& position, Quaternion& rotation) const;
    /// Force (N) and torque (N·m) added over the next step, or impulses at once.
    void ApplyForce(Rigidbody& body, const Vector3& force, const Vector3* atPosition, bool impulse);
    void ApplyTorque(Rigidbody& body, const Vector3& torque, bool impulse);
    bool BodySleeping(const Rigidbody& body) const;
    void SetBodySleeping(Rigidbody& body, bool sleeping);
    void MoveBody(Rigidbody& body, const Vector3* position, const Quaternion* rotation);

    /// A capsule sweep hit for the character controller.
    struct SweepHit {
        float distance = 0;  ///< metres along the sweep
        Vector3 point{0};
        Vector3 normal{0, 1, 0};
        Collider* collider = nullptr;
    };
    /// Nearest solid the controller's capsule (centre, radius, half segment) meets moving
    /// distance metres along a unit direction; itself, triggers and ignored layers are skipped.
    std::optional<SweepHit> SweepController(const CharacterController& controller,
                                            const Vector3& centre, float radius, float halfSegment,
                                            const Vector3& direction, float distance);
    /// Nearest solid a ray meets, skipping the controller itself, triggers and ignored layers.
    std::optional<SweepHit> RaycastController(const CharacterController& controller,
                                              const Vector3& origin, const Vector3& direction,
                                              float distance);
    /// Push-out vector that frees the capsule from the solids it overlaps (zero when free).
    Vector3 ControllerPenetration(const CharacterController& controller, const Vector3& centre,
                                  float radius, float halfSegment);
    /// The controller's capsule moved; its collision object follows at once.
    void ControllerMoved(CharacterController& controller);

    struct Impl;

  private:
    static inline Engine* cachedEngine_ = nullptr;       ///< engine of cachedWorld_
    static inline PhysicsWorld* cachedWorld_ = nullptr;  ///< last world found by Of
    PhysicsHandle* Live(const Rigidbody& body) const;
    std::unique_ptr<Impl> impl_;
    Engine& engine_;
    bool queriesHitTriggers_ = true;
};

}  // namespace platform
