#pragma once
#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace platform {

class Entity;
class Joint;
class Rigidbody;

/// The bones of a humanoid ragdoll, in building order (every bone after its parent).
enum class HumanBone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    RightUpperArm,
    RightLowerArm,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg,
};
/// Number of HumanBone values.
inline constexpr std::size_t kHumanBoneCount = 11;

/// Size and weight of a humanoid ragdoll.
struct HumanoidRagdollSettings {
    float height = 1.8f;  ///< metres from the soles to the top of the head, > 0
    float mass = 70.f;    ///< kilograms over all bones, > 0
};

/// A body of jointed limbs: one rigid body per bone, each tied to its parent bone by a
/// cone-twist joint (spine, neck, shoulders, hips) or a hinge (elbows, knees). The bones are
/// children of the ragdoll's entity and simulate in world space; moving that entity moves
/// (teleports) the whole body. Holds references to its parts only; it adds no visuals.
class Ragdoll : public Component {
  public:
    /// One bone: its entity, body, the joint to its parent (empty for the hips) and its shape.
    struct Bone {
        Ref<Entity> entity;
        Ref<Rigidbody> body;
        Ref<Joint> joint;
        ColliderShape shape = ColliderShape::Box;
        /// Box: full size; capsule: (diameter, height tip to tip, diameter) along local y;
        /// sphere: (diameter, diameter, diameter). Metres.
        Vector3 size{0};
    };

    /// Builds a standing humanoid under root (soles at root's origin, facing root's +z) and
    /// adds the Ragdoll to root. The bones take root's layer; call before root is active or
    /// while it is (bodies join the world at once then).
    static Ragdoll& BuildHumanoid(Entity& root, const HumanoidRagdollSettings& settings = {});

    /// The bone, as built.
    const Bone& GetBone(HumanBone bone) const { return bones_[static_cast<std::size_t>(bone)]; }
    /// Every bone in HumanBone order.
    const std::array<Bone, kHumanBoneCount>& Bones() const { return bones_; }

    /// Makes every living bone kinematic (held by game code, e.g. while dragged) or dynamic.
    void SetKinematic(bool kinematic);
    /// Sets the velocity of every living bone, m/s.
    void SetVelocity(const Vector3& metresPerSecond);
    /// Mass-weighted centre of the living bones in world space (the entity's position if none).
    Vector3 CenterOfMass() const;
    /// Largest distance in metres between the two sides of any connected joint (0 if none).
    float MaxJointGap() const;

  private:
    std::array<Bone, kHumanBoneCount> bones_;
};

}  // namespace platform
