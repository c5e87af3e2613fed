#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

class NavigationSystem;

/// Walks its entity over the navigation mesh. When enabled it is placed on the nearest polygon
/// within the mesh's query extents (or reports that it is not on the mesh); then the
/// navigation system moves it along its corridor every frame (PostUpdate), writes the entity's
/// position and turns it towards its motion. Moving the entity's transform while enabled moves
/// the agent there (onto the mesh, or off it when no polygon is near). Paths are computed at
/// once when requested. Main thread only.
class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;

    // Tuning values, read every frame.
    float speed = 3.5f;            ///< top speed, metres per second (>= 0)
    float acceleration = 8.f;      ///< metres per second squared (> 0)
    float angularSpeed = 120.f;    ///< turn rate towards the motion, degrees per second
    float stoppingDistance = 0.f;  ///< metres from the destination at which it stops
    bool autoBraking = true;       ///< slow down so as to stop at the stopping distance
    /// Metres, for steering round other agents; an agent wider than the mesh's agent keeps to
    /// the parts baked for a wide one, when the mesh has them (see NavMeshData::WalksWide).
    float radius = 0.5f;
    float height = 2.f;          ///< metres
    bool updatePosition = true;  ///< write the entity's position each frame
    bool updateRotation = true;  ///< turn the entity towards its motion each frame

    /// Placed on the mesh (enabled, active, near a polygon).
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
    /// Heads for the point of the mesh nearest to target (a partial path when unreachable).
    /// False, and nothing logged, when the agent is not on the mesh or target has no polygon
    /// nearby; the previous destination is then kept.
    bool SetDestination(const Vector3& target);
    /// Where the agent is heading (on the mesh); its own position when it has no path.
    Vector3 Destination() const;
    /// Path from the agent to target, without following it, over the parts the agent keeps to;
    /// false when invalid.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    /// The nearest point within maxDistance of target on the parts the agent keeps to.
    std::optional<NavMeshHit> SamplePosition(const Vector3& target, float maxDistance) const;
    /// The agent could walk in a straight line from from to to over the parts it keeps to.
    bool Straight(const Vector3& from, const Vector3& to) const;
    /// Follows a path made by CalculatePath on the current mesh (one that does not pass the
    /// agent's polygon is planned again to its end); false when it is invalid, from another
    /// mesh, or the agent is not on the mesh.
    bool SetPath(const NavMeshPath& path);
    /// Current velocity, metres per second (zero when not on the mesh).
    Vector3 Velocity() const { return IsOnNavMesh() ? velocity_ : Vector3(0); }
    /// Metres left along the path; 0 without a path, infinity when not known yet.
    float RemainingDistance() const;
    /// True while the agent waits for a path to be computed.
    bool PathPending() const;
    /// True while the agent has a destination (also once it has arrived), until ResetPath.
    bool HasPath() const { return IsOnNavMesh() && hasTarget_; }
    /// Status of the current path; invalid without one.
    NavMeshPathStatus PathStatus() const;
    /// While stopped the agent brakes and keeps its path.
    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    /// Drops the path; the agent brakes to a stop.
    void ResetPath();
    /// Moves the agent to the mesh point nearest to position, dropping its path; false (the
    /// agent stays where it is) when no polygon is near.
    bool Warp(const Vector3& position);
    /// The simulated position. With updatePosition the entity follows it.
    Vector3 NextPosition() const;
    /// Moves the simulated position (onto the mesh near p), keeping the path.
    void SetNextPosition(const Vector3& p);

    /// Joins the navigation system and is placed on the mesh (see the class comment).
    void OnEnable() override;
    /// Leaves the crowd; the path is dropped.
    void OnDisable() override;

  private:
    friend class NavigationSystem;
    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool registered_ = false;
    bool hasTarget_ = false;
    bool isStopped_ = false;
    bool truncated_ = false;  ///< the corridor holds only the first part of a long path
    bool wide_ = false;       ///< keeps to where the bake's wide agent fits (set when placed)
    Vector3 destination_{0};
    Vector3 velocity_{0};
    Vector3 nextPosition_{0};
    Vector3 lastWritten_{0};  ///< position last written to the transform
};

}  // namespace platform
