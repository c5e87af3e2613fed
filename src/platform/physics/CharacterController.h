#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace platform {

/// Which sides of the capsule touched something during a move. Combine with |.
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
/// Union of two flag sets.
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) |
                                       static_cast<std::uint32_t>(b));
}
/// Flags in both sets.
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) &
                                       static_cast<std::uint32_t>(b));
}
/// True when any flag of b is set in a.
constexpr bool HasAny(CollisionFlags a, CollisionFlags b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

class CharacterController;

/// What OnControllerColliderHit receives for each collider a Move ran into.
struct ControllerColliderHit {
    Ref<CharacterController> controller;  ///< the moving capsule
    Ref<Collider> collider;               ///< what it hit
    Ref<Rigidbody> rigidbody;             ///< the hit collider's rigid body, empty when none
    Ref<Entity> entity;                   ///< the hit collider's entity
    Ref<Transform> transform;             ///< the hit collider's transform
    Vector3 point{0};                     ///< world point of the touch
    Vector3 normal{0, 1, 0};              ///< unit surface normal at the touch, towards the capsule
    Vector3 moveDirection{0};             ///< unit direction of the whole Move
    float moveLength = 0;                 ///< metres the capsule moved in the pass that hit
};

/// An upright capsule moved by game code with collide-and-slide: it climbs slopes up to
/// `SlopeLimit()` and steps up to `StepOffset()`, keeps `SkinWidth()` off surfaces, is hit by
/// queries, blocks rigid bodies, sets off triggers, and pushes nothing by itself. Moved down onto
/// walkable ground it rests `SkinWidth()` above it, also when it starts touching or slightly
/// inside it. The capsule ignores the entity's rotation; its size follows the entity's scale.
class CharacterController : public Collider {
  public:
    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    bool IncludedInStaticGeometry() const override { return false; }

    /// Moves by motion (world metres) as far as the world allows, sliding along what it hits;
    /// sends OnControllerColliderHit to the entity's components for each hit. Returns what it
    /// touched. A disabled controller or an inactive entity does not move (None).
    CollisionFlags Move(const Vector3& motion);
    /// Flags of the last Move.
    CollisionFlags Flags() const { return flags_; }
    /// True when the last Move touched something below.
    bool IsGrounded() const { return HasAny(flags_, CollisionFlags::Below); }
    /// Displacement of the last Move divided by its frame's delta time, m/s.
    const Vector3& Velocity() const { return velocity_; }

    /// Capsule centre relative to the entity's position, metres, scaled with the entity and
    /// not turned by its rotation.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// Capsule radius in metres, > 0.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// Total capsule height in metres, tips included; never below 2 x radius in effect.
    float Height() const { return height_; }
    void SetHeight(float height);
    /// Steepest walkable slope, degrees in [0, 180].
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    /// Tallest step climbed without a jump, metres >= 0.
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres);
    /// Gap kept between the capsule and surfaces, metres > 0.
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres);
    /// Moves shorter than this (metres) are not made.
    float MinMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float metres);

    /// World capsule dimensions with the entity's scale applied.
    float ScaledRadius() const;
    float ScaledHeight() const;  ///< never below 2 x ScaledRadius()
    /// World centre of the capsule.
    Vector3 WorldCenter() const;

  protected:
    void LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const override;
    platform::Bounds LocalBounds() const override;

  private:
    Vector3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2.f;
    float slopeLimit_ = 45.f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0};
    bool warnedDisabled_ = false;
    // Storage of the last move's hits and their receivers, kept for the next move.
    std::vector<ControllerColliderHit> hitScratch_;
    std::vector<Ref<Component>> receiverScratch_;
};

}  // namespace platform
