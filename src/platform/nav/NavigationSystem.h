#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshData.h"

namespace platform {

class NavMeshAgent;
class Scene;

/// The engine's navigation: bakes the active scene's static colliders into a mesh when the
/// scene is built (before its entities wake; settings from the scene's NavMeshSettings), and
/// moves every enabled NavMeshAgent along its corridor in PostUpdate (DetourCrowd). Made on
/// first use; then it bakes the active scene at once.
class NavigationSystem : public EngineSystem {
  public:
    explicit NavigationSystem(Engine& engine);
    ~NavigationSystem() override;
    /// engine's navigation system (made on first use); remembers the last engine asked about.
    static NavigationSystem& Of(Engine& engine);

    /// After tweens (100), before animators (300).
    int Order() const override { return 200; }
    void SceneBuilt(Scene& scene) override;
    void PostUpdate() override;
    void Shutdown() override;

    /// Settings for scenes that have no NavMeshSettings component.
    NavMeshBuildSettings defaultSettings;

    /// The mesh of the active scene; never null, possibly empty.
    const NavMeshData& Mesh() const { return *mesh_; }
    std::shared_ptr<const NavMeshData> SharedMesh() const { return mesh_; }
    /// Replaces the mesh; enabled agents are placed on it again and keep their destinations.
    void SetMesh(std::shared_ptr<NavMeshData> mesh);
    /// Bakes scene's static colliders (layers and settings from its NavMeshSettings) and makes
    /// the result the mesh.
    void BakeScene(Scene& scene);

    /// Enabled agents / those of them on the mesh.
    int AgentCount() const;
    int AgentsOnMesh() const;

    /// The agent calls, implemented here where the crowd lives.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position, bool keepPath);
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;

  private:
    struct Crowd;
    Engine& engine_;
    std::shared_ptr<NavMeshData> mesh_;
    std::unique_ptr<Crowd> crowd_;
};

}  // namespace platform
