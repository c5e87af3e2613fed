#pragma once
#include <functional>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Rigidbody;
class PhysicsWorld;
struct JointLink;

/// The kinds of joint the physics world builds.
enum class JointKind { Hinge, ConeTwist };

/// Base of the joints: ties the Rigidbody on this joint's entity to a connected body (or to a
/// fixed point in the world) at an anchor. The joint lives in the physics world while it is
/// enabled, its entity active, and both bodies are in the world; it is taken out at once when
/// either body leaves the world (disabled, deactivated or destroyed) and put back when both
/// are there again, so destroying one side never leaves a dangling constraint. Settings may be
/// changed at any time; they take effect at the next physics step or query.
///
/// The joint frame: origin at the anchor, x along Axis(), y along SecondaryAxis() made
/// perpendicular to x, z = x × y, all in this entity's local space. The connected body's frame
/// is the same frame seen from the connected body when the joint is first built (the rest
/// pose), so a joint built in a pose holds that pose as its zero.
class Joint : public Component {
  public:
    ~Joint() override;

    /// Which joint this is.
    virtual JointKind Kind() const = 0;

    /// The other body; empty ties this body to the world at the anchor's rest position.
    Rigidbody* ConnectedBody() const;
    /// Sets the other body (nullptr for the world); the rest pose is taken again.
    void SetConnectedBody(Rigidbody* body);
    /// Anchor in this entity's local space, metres before the entity's scale.
    const Vector3& Anchor() const { return anchor_; }
    /// Moves the anchor; the rest pose is taken again.
    void SetAnchor(const Vector3& localPoint);
    /// Main axis in this entity's local space, unit length (hinge axis, twist axis).
    const Vector3& Axis() const { return axis_; }
    /// Sets the main axis (normalised; a zero vector is ignored); the rest pose is taken again.
    void SetAxis(const Vector3& localAxis);
    /// Second axis in local space, made perpendicular to Axis() (cone-twist swing axis).
    const Vector3& SecondaryAxis() const { return secondaryAxis_; }
    /// Sets the second axis (normalised; zero is ignored); the rest pose is taken again.
    void SetSecondaryAxis(const Vector3& localAxis);

    /// Force in newtons past which the joint breaks; infinity (the default) never breaks.
    float BreakForce() const { return breakForce_; }
    /// Sets the break force (values <= 0 read as infinity).
    void SetBreakForce(float newtons);
    /// Whether the two tied bodies collide with each other (off by default).
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool collide);

    /// Called once, after the physics step in which the joint broke, with the break force; the
    /// joint is then destroyed at the end of the frame.
    std::function<void(float)> onBreak;
    /// True once the joint has broken; a broken joint ties nothing.
    bool IsBroken() const { return broken_; }
    /// True while the joint's constraint is in the physics world.
    bool IsConnected() const;

    /// Rotation of the joint frame in this entity's local space (x = Axis(), y = the
    /// perpendicular part of SecondaryAxis()).
    Quaternion LocalFrameRotation() const;
    /// The anchor in world space, on this body.
    Vector3 WorldAnchor() const;
    /// The anchor in world space as the connected body (or the world) holds it; apart from
    /// WorldAnchor() only by the solver's error. WorldAnchor() before the joint is first built.
    Vector3 ConnectedWorldAnchor() const;

    /// Joins the physics world of the entity's engine.
    void OnEnable() override;
    /// Leaves the world; the bodies move freely.
    void OnDisable() override;

  protected:
    /// Rotation of this body's joint frame relative to the connected frame (identity at rest);
    /// identity before the joint is first built.
    Quaternion RelativeRotation() const;
    /// Turn of a relative rotation about the frame's x axis (its twist), degrees in [-180, 180].
    static float TwistDegrees(const Quaternion& relative);
    /// Tells the world that a setting changed.
    void Changed(bool restPoseToo);

  private:
    friend class PhysicsWorld;
    Ref<Rigidbody> connected_;
    Vector3 anchor_{0};
    Vector3 axis_{1, 0, 0};
    Vector3 secondaryAxis_{0, 1, 0};
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool broken_ = false;
    bool hasRest_ = false;  ///< restFrame_ holds the connected frame
    /// The joint frame in the connected body's space (in world space without one).
    Vector3 restPosition_{0};
    Quaternion restRotation_{1, 0, 0, 0};
    PhysicsWorld* world_ = nullptr;  ///< set while registered
    JointLink* link_ = nullptr;      ///< owned by world_, set while the constraint is built
    bool marked_ = false;            ///< in world_'s list of joints to build
};

}  // namespace platform
