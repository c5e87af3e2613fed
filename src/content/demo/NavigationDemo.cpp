/*
 * Builds a walled floor with an island off its edge and sets three capsules walking on its
 * navigation mesh, telling the log what happens. Walker pairs each agent with a Patrol on the same
 * entity. Next gives the agent a target, Update watches for it to come to rest there, and a
 * delayed call goes back to Next. Targets and the loop flag are filled in after the component is
 * added, so they must be in place before its Start runs.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace platform;

std::string Where(const Vector3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

// Walks its agent through a list of targets, one after the other, and says what happens:
// arrivals, and paths that can only get part of the way.
class Patrol : public Component {
  public:
    std::vector<Vector3> targets;
    bool loop = true;

    void Start() override {
        agent_ = GetComponent<NavMeshAgent>();
        Next();
    }

    void Update() override {
        // Until the path is worked out, the agent's speed and remaining distance say nothing about
        // the new target.
        if (!agent_ || !heading_ || agent_->PathPending()) return;
        // Arrival needs both tests: an agent that has just set out is still but far away, and one
        // gliding in is near but moving. With the 0.3 m stopping distance from Walker, near means
        // within 0.4 m.
        const bool still = math::Magnitude(agent_->Velocity()) < 0.05f;
        if (!still || agent_->RemainingDistance() > agent_->stoppingDistance + 0.1f) return;
        // Cleared before the pause, or every frame of the one-second wait could log another
        // arrival and queue another Next.
        heading_ = false;
        const Vector3 at = GetTransform().Position();
        if (agent_->PathStatus() == NavMeshPathStatus::PathPartial)
            Log::Info("demo/navigation: " + Name() + " stopped at " + Where(at) +
                      ", the nearest it can get to " + Where(targets[index_]));
        else
            Log::Info("demo/navigation: " + Name() + " arrived at " + Where(at) + " after " +
                      std::to_string(Time::GameTime() - startedAt_) + " s");
        Invoke([this] { Next(); }, 1.f);
    }

  private:
    void Next() {
        if (!agent_ || targets.empty()) return;
        if (started_) {
            // Without loop the list ends at its last entry: Green goes to target 0, then 1, and
            // the third call finds 1 + 1 == 2 and returns. With loop, the remainder brings the
            // index back to 0.
            if (!loop && index_ + 1 == targets.size()) return;
            index_ = (index_ + 1) % targets.size();
        }
        started_ = true;
        const Vector3 target = targets[index_];
        // A refused target leaves heading_ false, so Update stays idle and nothing calls Next
        // again: the patrol ends here.
        if (!agent_->SetDestination(target)) {
            Log::Info("demo/navigation: " + Name() + " cannot head for " + Where(target));
            return;
        }
        heading_ = true;
        startedAt_ = Time::GameTime();
        if (agent_->PathStatus() == NavMeshPathStatus::PathPartial)
            Log::Info("demo/navigation: " + Name() + " has only a partial path to " +
                      Where(target) + "; it will stop at the edge nearest to it");
        else
            Log::Info("demo/navigation: " + Name() + " heads for " + Where(target) + ", " +
                      std::to_string(agent_->RemainingDistance()) + " m along its path");
    }

    NavMeshAgent* agent_ = nullptr;
    std::size_t index_ = 0;
    bool started_ = false;
    bool heading_ = false;
    float startedAt_ = 0;
};

// Says once, on the first frame, what the bake made of the scene.
class MeshReport : public Component {
  public:
    void Start() override {
        const NavMeshData& mesh = NavMesh::Current();
        Log::Info("demo/navigation: the mesh has " + std::to_string(mesh.PolygonCount()) +
                  " polygons in " + std::to_string(mesh.TileCount()) + " tiles");
        // From a point on the floor to the island's centre, which is also Green's first target.
        // Both points are typed in, so they must follow when Build moves the island.
        const bool island =
            NavMesh::IsReachable(Vector3(-10, 0, -10), Vector3(21, 0, 10), NavMesh::AllAreas);
        Log::Info(std::string("demo/navigation: the island is ") +
                  (island ? "reachable" : "not reachable") + " from the floor");
    }
};

Entity& Walker(Scene& scene, const std::string& name, const Vector3& at,
               const std::shared_ptr<Material>& material, std::vector<Vector3> targets) {
    Entity& e = scene.CreateEntity(name);
    e.GetTransform().SetPosition(at);
    auto& agent = e.AddComponent<NavMeshAgent>();
    agent.radius = 0.4f;
    agent.stoppingDistance = 0.3f;
    Entity& body = e.CreateChild(name + " Body");
    body.GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    body.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Capsule), material);
    e.AddComponent<Patrol>().targets = std::move(targets);
    return e;
}

// A 30 x 30 m floor with two walls to walk round, an island beyond a gap, and three walkers.
void Build(Scene& scene) {
    auto grey = std::make_shared<Material>("Floor", Color(0.55f, 0.55f, 0.58f));
    auto wall = std::make_shared<Material>("Wall", Color(0.35f, 0.37f, 0.42f));
    auto sand = std::make_shared<Material>("Island", Color(0.85f, 0.78f, 0.5f));

    AddViewer(scene, Vector3(0, 32, -30), Vector3(2, 0, 0), Vector3(55, -25, 0));

    auto& settings = scene.CreateEntity("Navigation").AddComponent<NavMeshSettings>().settings;
    // Kept equal to the agents' radius in Walker, so the mesh leaves the room these walkers need
    // beside walls.
    settings.agentRadius = 0.4f;
    scene.Find("Navigation")->AddComponent<MeshReport>();

    Solid(scene, "Floor", Vector3(0, -0.5f, 0), Vector3(30, 1, 30), grey);
    // The walls are staggered: West covers z from -12 to 6 and East from -4 to 14. Red's straight
    // line to (12, 12) would cross both, at z = -4 and z = 5, so its path has to bend.
    Solid(scene, "Wall West", Vector3(-4, 1, -3), Vector3(1, 2, 18), wall);
    Solid(scene, "Wall East", Vector3(5, 1, 5), Vector3(1, 2, 18), wall);
    // The island's top is level with the floor, 3 m beyond its edge: seen, never reached.
    Solid(scene, "Island", Vector3(21, -0.5f, 10), Vector3(8, 1, 8), sand);

    Walker(scene, "Red", Vector3(-12, 0, -12),
           std::make_shared<Material>("Red", Color(0.9f, 0.25f, 0.2f)),
           {Vector3(12, 0, 12), Vector3(-12, 0, 12), Vector3(-12, 0, -12)});
    Walker(scene, "Blue", Vector3(12, 0, -12),
           std::make_shared<Material>("Blue", Color(0.2f, 0.4f, 0.9f)),
           {Vector3(-12, 0, 10), Vector3(12, 0, -12)});
    auto& green = Walker(scene, "Green", Vector3(-12, 0, 0),
                         std::make_shared<Material>("Green", Color(0.25f, 0.8f, 0.3f)),
                         {Vector3(21, 0, 10), Vector3(0, 0, -12)});
    green.GetComponent<Patrol>()->loop = false;
}

}  // namespace

void RegisterNavigationDemo(Engine& engine) {
    engine.RegisterScene("demo/navigation", Build);
}

}  // namespace content
