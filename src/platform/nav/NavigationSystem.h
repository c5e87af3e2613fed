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
    /// Bakes the active scene just built, before its entities wake.
    void SceneBuilt(Scene& scene) override;
    /// Moves the agents one frame of scaled time along their corridors and writes transforms.
    void PostUpdate() override;
    /// Takes every agent off the mesh and frees the crowd.
    void Shutdown() override;

    /// Settings for scenes that have no NavMeshSettings component.
    NavMeshBuildSettings defaultSettings;

    /// The mesh of the active scene; never null, possibly empty.
    const NavMeshData& Mesh() const { return *mesh_; }
    /// Replaces the mesh; enabled agents are placed on it again and keep their destinations.
    void SetMesh(std::shared_ptr<NavMeshData> mesh);
    /// Bakes scene's static colliders (layers and settings from its NavMeshSettings) and makes
    /// the result the mesh.
    void BakeScene(Scene& scene);

    /// Enabled agents.
    int AgentCount() const;
    /// Enabled agents that are on the mesh.
    int AgentsOnMesh() const;

    // The agent's calls, implemented here where the crowd lives; see NavMeshAgent.
    /// From NavMeshAgent::OnEnable: joins and places the agent (a warning when off the mesh).
    void Register(NavMeshAgent& agent);
    /// From NavMeshAgent::OnDisable and its destructor; unknown agents are ignored.
    void Unregister(NavMeshAgent& agent);
    /// See NavMeshAgent::SetDestination.
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    /// See NavMeshAgent::SetPath.
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    /// See NavMeshAgent::ResetPath.
    void ResetPath(NavMeshAgent& agent);
    /// Places agent at the mesh point nearest to position, re-planning its path when keepPath.
    bool Warp(NavMeshAgent& agent, const Vector3& position, bool keepPath);
    /// See NavMeshAgent::RemainingDistance.
    float RemainingDistance(const NavMeshAgent& agent) const;
    /// See NavMeshAgent::PathPending.
    bool PathPending(const NavMeshAgent& agent) const;
    /// See NavMeshAgent::PathStatus.
    NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;

  private:
    struct Crowd;
    Engine& engine_;
    std::shared_ptr<NavMeshData> mesh_;
    std::unique_ptr<Crowd> crowd_;
};

}  // namespace platform
