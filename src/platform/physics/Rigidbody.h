#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PhysicsWorld;
struct PhysicsHandle;

/// How AddForce and AddTorque treat their vector.
enum class ForceMode {
    Force,           ///< newtons (N·m for torque), integrated over the next step
    Acceleration,    ///< m/s² (rad/s²), mass ignored, over the next step
    Impulse,         ///< N·s (N·m·s), applied at once
    VelocityChange,  ///< m/s (rad/s), mass ignored, applied at once
};

/// Whether the transform of a dynamic body is smoothed between physics steps.
enum class RigidbodyInterpolation { None, Interpolate };

/// How contacts of a moving body are found.
enum class CollisionDetectionMode {
    Discrete,    ///< at the end of each step: a fast, small body may pass through thin things
    Continuous,  ///< a body moving farther than its own thickness in a step is swept along it
};

/// Axes a body may not move along or turn about. Combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
};
/// Union of two constraint sets.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) |
                                             static_cast<std::uint32_t>(b));
}
/// True when every axis of b is in a.
constexpr bool HasAll(RigidbodyConstraints a, RigidbodyConstraints b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) ==
           static_cast<std::uint32_t>(b);
}

/// A body moved by the physics world. Its colliders are those of its entity and of descendants
/// that have no rigid body of their own. Dynamic bodies write their pose to the transform after
/// each step; kinematic ones follow their transform (a teleport) or MovePosition / MoveRotation
/// (a sweep that shoves the dynamic bodies in the way). Values may be set at any time, also before
/// the entity is active; velocities and forces apply once the body is in the world.
class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    /// Mass in kilograms, > 0 (smaller values are raised to 1e-4).
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Linear velocity in m/s, world space.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& metresPerSecond);
    /// Angular velocity in radians per second about world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    /// A kinematic body is moved only by game code; forces and gravity do not act on it.
    bool IsKinematic() const { return isKinematic_; }
    /// Switches kinematic on or off at any time, keeping the pose (and, for a body made
    /// dynamic again, starting from rest).
    void SetIsKinematic(bool kinematic);
    /// Whether the world's gravity acts on the body.
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Linear damping per second, >= 0 (0: none).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    /// Angular damping per second, >= 0.
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    /// Smoothing of the transform between steps.
    RigidbodyInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    /// How contacts are found (Discrete by default).
    CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// Frozen axes of motion and rotation.
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// World position of the body (the entity's position while it is not in the world).
    Vector3 Position() const;
    /// World rotation of the body.
    Quaternion Rotation() const;

    /// Adds a force (see ForceMode) through the centre of mass. No effect on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point, which also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    /// Adds a torque about world axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from an explosion at position. The force falls off linearly from
    /// explosionForce at the centre to 0 at radius metres, measured to the nearest point of the
    /// body's bounds; radius 0 means full force at any distance. The push points from the
    /// explosion, moved down by upwardsModifier metres, towards the body's centre of mass.
    void AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    /// True while the body rests and is not simulated.
    bool IsSleeping() const;
    /// Makes a sleeping body simulate again.
    void WakeUp();
    /// Puts the body to sleep until something touches it or game code wakes it.
    void Sleep();

    /// Moves a kinematic body to a world position during the next step, pushing what it meets;
    /// on a dynamic body it teleports.
    void MovePosition(const Vector3& position);
    /// Turns a kinematic body to a world rotation during the next step.
    void MoveRotation(const Quaternion& rotation);

    /// Joins the physics world of the entity's engine.
    void OnEnable() override;
    /// Leaves the world; its colliders become static geometry until it returns.
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    float mass_ = 1;
    Vector3 velocity_{0};         ///< used while the body is not in the world
    Vector3 angularVelocity_{0};  ///< used while the body is not in the world
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
    PhysicsWorld* world_ = nullptr;    ///< set while registered
    PhysicsHandle* handle_ = nullptr;  ///< owned by world_
    bool marked_ = false;              ///< in world_'s list of changes to apply
};

}  // namespace platform
