/*
 * Bakes the active scene's navigation mesh and walks the enabled agents over it with one
 * DetourCrowd. Each bake ends in SetMesh, which makes a fresh crowd on the new mesh and puts the
 * agents back. Goals go through PathTo, which searches the mesh itself and writes the polygons
 * straight into the agent's corridor, past the crowd's own request queue. PostUpdate then runs
 * Step: outside changes go into the crowd, the crowd advances, and positions and velocities come
 * back out. Agents are held by raw pointer, so each must be unregistered before it dies.
 */
#include "platform/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshDataImpl.h"
#include "platform/nav/NavMeshSettings.h"
#ifdef SPAWNFIELD_NAV_BAKES_COLLIDERS
#include "platform/physics/StaticGeometry.h"
#endif

namespace platform {

namespace {

// Smallest number of crowd slots; a full crowd is rebuilt with twice as many.
constexpr int kInitialCapacity = 64;
// Largest agent radius the crowd is told to expect; Detour sizes its proximity grid and its search
// boxes by it.
constexpr float kCrowdAgentRadius = 1.f;
// dtCrowd gives every corridor room for 256 polygons, and setCorridor needs one spare.
constexpr int kCorridorPolys = 255;
// A truncated corridor is extended once fewer polygons than this remain.
constexpr int kReplanLookahead = 20;
// Metres left at which DesiredSpeed gives zero, so that a braking agent stops instead of creeping
// ever slower towards the exact point.
constexpr float kArriveEpsilon = 0.05f;
// Squared metres, so 1 mm: rounding between a written position and the one read back must not
// count as a move.
constexpr float kMovedSq = 1e-6f;
// Below this horizontal speed the direction of the velocity is mostly noise, so the agent keeps
// its heading.
constexpr float kTurnMinSpeed = 0.05f;
// The crowd's query filters: every part of the mesh, and the wide parts only.
constexpr unsigned char kWholeMeshFilter = 0;
constexpr unsigned char kWideFilter = 1;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// The static NavMesh view asks for the same engine's system again and again.
Engine* gCachedEngine = nullptr;
// Belongs to gCachedEngine; the destructor clears both, or a later engine at the same address
// would be given a dead system.
NavigationSystem* gCachedSystem = nullptr;

float Infinity() {
    return std::numeric_limits<float>::infinity();
}

// Metres from the agent to the end of its path through the crowd's look-ahead corners;
// infinity when the end lies beyond them.
float DistanceToGoal(const dtCrowdAgent& ag) {
    // Detour drops corners the agent already stands on, so the list can be empty close to the end;
    // the straight distance will do there.
    if (ag.ncorners == 0) return math::Distance(V(ag.npos), V(ag.corridor.getTarget()));
    // Only the corner at the end of the corridor carries this flag. Without it the end is further
    // off than the corners tell, and infinity keeps DesiredSpeed at full speed.
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return Infinity();
    // From (0, 0, 0) over corners (3, 0, 0) and (3, 0, 4) this adds 3 and 4 to 7 metres.
    float d = 0;
    Vector3 prev = V(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vector3 c = V(&ag.cornerVerts[i * 3]);
        d += math::Distance(prev, c);
        prev = c;
    }
    return d;
}

}  // namespace

// Owns the dtCrowd and does the work behind NavigationSystem's calls. The crowd pointer is null
// before the first bake, on an empty mesh, after a failed init and after Shutdown; Warp then
// refuses, so no agent gets a slot.
struct NavigationSystem::Crowd {
    explicit Crowd(NavigationSystem& owner) : system(owner) {}
    ~Crowd() { dtFreeCrowd(crowd); }

    NavigationSystem& system;
    dtCrowd* crowd = nullptr;
    int capacity = kInitialCapacity;
    std::vector<NavMeshAgent*> agents;  // enabled agents, in the order they were enabled
    // Polygon buffer shared by all PathTo calls; its contents last only until the next one.
    std::vector<std::uint32_t> scratch;

    NavMeshData::Impl& Mesh() const { return system.mesh_->Internal(); }

    // Tuning values as the crowd can use them (the scene may set anything).
    static float Speed(const NavMeshAgent& a) { return std::max(a.speed, 0.f); }
    // Kept above zero because DesiredSpeed takes the root of 2 * acceleration * distance: at zero
    // a braking agent would never start, and a negative value would give NaN.
    static float Acceleration(const NavMeshAgent& a) { return std::max(a.acceleration, 0.01f); }
    static float Radius(const NavMeshAgent& a) { return std::max(a.radius, 0.05f); }
    static float Height(const NavMeshAgent& a) { return std::max(a.height, 0.1f); }

    // Builds the whole parameter set from the agent, since Detour replaces all of it on an update.
    // maxSpeed is the unbraked speed here; Step puts the braked one over it. Reads wide_, which
    // must be set first.
    dtCrowdAgentParams Params(const NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = Radius(a);
        p.height = Height(a);
        p.maxAcceleration = Acceleration(a);
        p.maxSpeed = Speed(a);
        // Both ranges grow with the body: a radius of 0.5 looks 6 m around for neighbours and
        // walls and up to 15 m ahead for shortcuts.
        p.collisionQueryRange = p.radius * 12.f;
        p.pathOptimizationRange = p.radius * 30.f;
        // A wide agent steers by separation alone. With the sampled avoidance one beside a
        // corner, another body near, found no velocity it would take and stood there for good
        // (the parts it keeps to end at its radius from the walls, so it always touches one).
        // Separation and the crowd's overlap resolution keep it clear of other bodies.
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_SEPARATION | (a.wide_ ? 0 : DT_CROWD_OBSTACLE_AVOIDANCE);
        p.obstacleAvoidanceType = 0;
        // Must match the wide flag PathTo searches with: the crowd checks and shortens corridors
        // by this filter, and would reject polygons that another rule let in.
        p.queryFilterType = a.wide_ ? kWideFilter : kWholeMeshFilter;
        p.separationWeight = 2.f;
        p.userData = const_cast<NavMeshAgent*>(&a);
        return p;
    }

    // Needs a live crowd and an agent that holds a slot. The reference dies with the next Rebuild,
    // so fetch it again after anything that can call Warp.
    dtCrowdAgent& Agent(const NavMeshAgent& a) const {
        return *crowd->getEditableAgent(a.crowdIndex_);
    }

    // Makes a fresh crowd on the current mesh and puts the agents back where they were. With
    // everyone, agents off the mesh try their transform's position too.
    void Rebuild(int newCapacity, bool everyone) {
        // State is copied out first because freeing the crowd loses the agents' positions and the
        // loop below clears their targets.
        struct Saved {
            NavMeshAgent* agent;
            Vector3 position;
            bool wasOn, target;
            Vector3 destination;
        };
        std::vector<Saved> saved;
        for (NavMeshAgent* a : agents) {
            const bool on = a->IsOnNavMesh();
            saved.push_back({a, on ? V(Agent(*a).npos) : a->GetTransform().Position(), on,
                             a->hasTarget_, a->destination_});
            // The index belongs to the old crowd; left in place, Warp would remove whichever agent
            // holds that slot in the new one.
            a->crowdIndex_ = -1;
            a->hasTarget_ = false;
        }
        dtFreeCrowd(crowd);
        crowd = nullptr;
        capacity = newCapacity;
        if (!system.mesh_->IsEmpty()) {
            crowd = dtAllocCrowd();
            if (!crowd || !crowd->init(capacity, kCrowdAgentRadius, Mesh().mesh)) {
                Log::Warning("Navigation: DetourCrowd could not be made; agents stay off the mesh");
                dtFreeCrowd(crowd);
                crowd = nullptr;
            } else {
                // A new crowd starts with default filters, so the exclusion has to be set again at
                // each rebuild.
                crowd->getEditableFilter(kWideFilter)->setExcludeFlags(kNarrowFlag);
            }
        }
        for (const Saved& s : saved) {
            // When Add grows the crowd in the middle of a Warp, the agent being placed has no slot
            // yet and is skipped here; Add itself places it afterwards, so it is not added twice.
            if (!s.wasOn && !everyone) continue;
            // The path is searched anew from the saved goal, since polygon references of the old
            // mesh mean nothing in a new one. An agent that finds no polygon stays off the mesh
            // without a target.
            if (Warp(*s.agent, s.position, false) && s.target) PathTo(*s.agent, s.destination);
        }
    }

    // Returns the new slot, or -1 when the crowd could not be made or grown.
    int Add(NavMeshAgent& a, const Vector3& at) {
        const dtCrowdAgentParams p = Params(a);
        int idx = crowd->addAgent(&at.x, &p);
        // A negative index means that every slot is taken: a crowd of 64 is rebuilt with 128, the
        // others are put back, and the agent is tried once more.
        if (idx < 0) {
            Rebuild(capacity * 2, false);
            if (!crowd) return -1;
            idx = crowd->addAgent(&at.x, &p);
        }
        return idx;
    }

    // Also works for an agent without a slot. The target flags and the last written position are
    // left to the caller.
    void Remove(NavMeshAgent& a) {
        if (a.crowdIndex_ >= 0 && crowd) crowd->removeAgent(a.crowdIndex_);
        a.crowdIndex_ = -1;
        a.velocity_ = Vector3(0);
    }

    // Puts the agent on the mesh point nearest to position; false (agent untouched) when no
    // polygon is near.
    bool Warp(NavMeshAgent& a, const Vector3& position, bool keepPath) {
        if (!crowd) return false;
        // A wide agent placed where it does not fit walks the whole mesh until placed again.
        const bool wide = system.mesh_->WalksWide(Radius(a), position);
        Vector3 nearest;
        // Looked up before Remove, so that a position far from the mesh costs the agent neither
        // its slot nor its path.
        if (!Mesh().NearestPolygon(position, NavMesh::AllAreas, &nearest, wide)) return false;
        // Saved because the flag has to be down before PathTo runs: the new slot has no corridor
        // to the old goal that PathTo could reuse.
        const bool hadTarget = a.hasTarget_;
        const Vector3 destination = a.destination_;
        Remove(a);
        a.hasTarget_ = false;
        a.truncated_ = false;
        // Set before Add, whose parameters take the filter and the steering flags from it.
        a.wide_ = wide;
        const int idx = Add(a, nearest);
        if (idx < 0) return false;
        a.crowdIndex_ = idx;
        a.nextPosition_ = nearest;
        a.velocity_ = Vector3(0);
        if (a.updatePosition) a.GetTransform().SetPosition(nearest);
        // Marks the placement as the system's own, so the next Step does not take it for an
        // outside move.
        a.lastWritten_ = nearest;
        if (keepPath && hadTarget) PathTo(a, destination);
        return true;
    }

    // Returns false, with the old path kept, when no polygon is near the target. A goal that
    // cannot be reached still returns true and gives a partial path. destination_ holds the goal
    // as moved onto the mesh, not the target as given.
    bool PathTo(NavMeshAgent& a, const Vector3& target) {
        if (!a.IsOnNavMesh()) return false;
        NavMeshData::Impl& m = Mesh();
        Vector3 goal;
        // A goal where a wide agent does not fit: it heads for the nearest point it reaches.
        std::uint32_t goalRef = m.NearestPolygon(target, NavMesh::AllAreas, &goal, a.wide_);
        if (!goalRef && a.wide_) goalRef = m.NearestPolygon(target, NavMesh::AllAreas, &goal);
        if (!goalRef) return false;
        dtCrowdAgent& ag = Agent(a);
        // A new goal in the polygon the corridor already ends in (a chased target that moved a
        // little) keeps the corridor: only its end point moves.
        if (a.hasTarget_ && !a.truncated_ && !ag.partial &&
            ag.state == DT_CROWDAGENT_STATE_WALKING &&
            ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.corridor.getPathCount() > 0 &&
            ag.corridor.getLastPoly() == goalRef) {
            // Copied out because getPath points into the very storage that setCorridor writes to.
            scratch.assign(ag.corridor.getPath(),
                           ag.corridor.getPath() + ag.corridor.getPathCount());
            SetCorridor(a, ag, scratch.data(), static_cast<int>(scratch.size()), goal,
                        NavMeshPathStatus::PathComplete, goalRef, goal);
            a.destination_ = goal;
            return true;
        }
        Vector3 end;
        // The corridor's first polygon is the one the agent stands in, so the start needs no
        // search of its own.
        const NavMeshPathStatus status =
            m.PolygonPath(ag.corridor.getFirstPoly(), V(ag.npos), goalRef, goal, NavMesh::AllAreas,
                          scratch, end, a.wide_);
        SetCorridor(a, ag, scratch.data(), static_cast<int>(scratch.size()), end, status, goalRef,
                    goal);
        a.destination_ = goal;
        return true;
    }

    // Makes polys the agent's path at once. polys must hold at least one polygon and begin with
    // the one the agent stands in; end is where the path ends, goal where the agent really wants
    // to go.
    void SetCorridor(NavMeshAgent& a, dtCrowdAgent& ag, const std::uint32_t* polys, int count,
                     const Vector3& end, NavMeshPathStatus status, std::uint32_t goalRef,
                     const Vector3& goal) {
        NavMeshData::Impl& m = Mesh();
        // A path of 400 polygons keeps its first 255 and sets truncated_; Step searches again from
        // the agent's place once fewer than 20 of them remain.
        const int n = std::min(count, kCorridorPolys);
        a.truncated_ = n < count;
        Vector3 corridorEnd = end;
        // The true end lies in a polygon that was cut off, so the corridor ends at the point of
        // its last kept polygon that is nearest to the goal.
        if (a.truncated_) {
            float closest[3];
            if (dtStatusSucceed(
                    m.query->closestPointOnPoly(polys[n - 1], &goal.x, closest, nullptr)))
                corridorEnd = V(closest);
        }
        ag.corridor.setCorridor(&corridorEnd.x, polys, n);
        // The cached walls were gathered along the old corridor; a reset makes the crowd gather
        // them again.
        ag.boundary.reset();
        ag.partial = status == NavMeshPathStatus::PathPartial;
        // Valid at once: a requested target would make the crowd queue a search of its own.
        ag.targetState = DT_CROWDAGENT_TARGET_VALID;
        // Detour replans near the end of a corridor whose last polygon is not targetRef. A whole
        // path, even a partial one, therefore names its own last polygon, while a truncated one
        // names the real goal.
        ag.targetRef = a.truncated_ ? goalRef : polys[n - 1];
        dtVcopy(ag.targetPos, a.truncated_ ? &goal.x : &corridorEnd.x);
        ag.targetPathqRef = DT_PATHQ_INVALID;
        ag.targetReplan = false;
        ag.targetReplanTime = 0;
        // Corners now, so that braking sees the new path before the crowd's next update.
        ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                              DT_CROWDAGENT_MAX_CORNERS, m.query,
                                              crowd->getFilter(ag.params.queryFilterType));
        a.hasTarget_ = true;
    }

    // Braking follows v = sqrt(2 * a * d), the speed from which the agent can still stop in the
    // distance left. With speed 3.5 and acceleration 8, 1 m left allows 4, so it stays at 3.5;
    // 0.25 m left gives 2.
    float DesiredSpeed(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
        if (a.isStopped_) return 0;
        if (!a.hasTarget_) return Speed(a);
        const float d = DistanceToGoal(ag);
        const float left = d - std::max(a.stoppingDistance, 0.f);
        if (left <= kArriveEpsilon) return 0;
        if (a.autoBraking) return std::min(Speed(a), std::sqrt(2.f * Acceleration(a) * left));
        return Speed(a);
    }

    // Two passes around a single crowd update: the first takes in moved entities and changed
    // tuning values, the second writes the results to agents and transforms.
    void Step(float dt) {
        for (NavMeshAgent* a : agents) {
            if (a->updatePosition) {
                const Vector3 p = a->GetTransform().Position();
                // Someone moved the entity (a teleport, physics, a drag): the agent follows.
                if (math::SqrMagnitude(p - a->lastWritten_) > kMovedSq && !Warp(*a, p, true)) {
                    // No mesh near the new place: the agent leaves the crowd, which would
                    // otherwise pull the entity back. Recording p means that Warp is tried again
                    // only once the entity moves further.
                    Remove(*a);
                    a->hasTarget_ = false;
                    a->lastWritten_ = p;
                    a->nextPosition_ = p;
                }
            }
            if (!a->IsOnNavMesh()) continue;
            // A new radius may make it wide or narrow: placed again as what it is now.
            if (Agent(*a).params.radius != Radius(*a) &&
                system.mesh_->WalksWide(Radius(*a), V(Agent(*a).npos)) != a->wide_ &&
                !Warp(*a, V(Agent(*a).npos), true))
                continue;
            // Fetched only now, since a Warp above can change the slot or replace the whole crowd.
            dtCrowdAgent& ag = Agent(*a);
            if (a->truncated_ && a->hasTarget_ && ag.corridor.getPathCount() < kReplanLookahead)
                PathTo(*a, a->destination_);
            // Braking works through the crowd's speed limit, worked out anew in each step from the
            // corners of the last update or of a path just set.
            const float maxSpeed = DesiredSpeed(*a, ag);
            const dtCrowdAgentParams& cur = ag.params;
            if (cur.maxSpeed != maxSpeed || cur.maxAcceleration != Acceleration(*a) ||
                cur.radius != Radius(*a) || cur.height != Height(*a)) {
                dtCrowdAgentParams p = Params(*a);
                p.maxSpeed = maxSpeed;
                crowd->updateAgentParameters(a->crowdIndex_, &p);
            }
        }
        // With a time step of zero nobody advances, but the pass below still runs, so positions
        // set since then are reported.
        if (crowd && dt > 0) crowd->update(dt, nullptr);
        for (NavMeshAgent* a : agents) {
            if (!a->IsOnNavMesh()) continue;
            const dtCrowdAgent& ag = Agent(*a);
            a->nextPosition_ = V(ag.npos);
            a->velocity_ = V(ag.vel);
            Transform& t = a->GetTransform();
            if (a->updatePosition) {
                t.SetPosition(a->nextPosition_);
                a->lastWritten_ = a->nextPosition_;
            }
            // Height is left out, so an agent on a slope turns without tilting.
            const Vector3 flat(a->velocity_.x, 0, a->velocity_.z);
            if (a->updateRotation && dt > 0 && math::Magnitude(flat) > kTurnMinSpeed) {
                const Quaternion want = math::LookRotation(flat);
                // Limits the turn by elapsed time: an angularSpeed of 120 with dt 0.02 turns by at
                // most 2.4 in this step.
                t.SetRotation(math::RotateTowards(t.Rotation(), want, a->angularSpeed * dt));
            }
        }
    }

    // Measures along all corners of the corridor, not just the few the crowd looks ahead to. Zero
    // means no path, infinity that the length is not known yet.
    float RemainingDistance(const NavMeshAgent& a) const {
        if (!a.IsOnNavMesh() || !a.hasTarget_) return 0;
        if (a.truncated_ || PathPending(a)) return Infinity();
        const dtCrowdAgent& ag = *crowd->getEditableAgent(a.crowdIndex_);
        const int n = ag.corridor.getPathCount();
        if (n == 0) return 0;
        // Room for two corners per polygon and the two ends: 8 for a corridor of 3 polygons.
        const int maxCorners = n * 2 + 2;
        std::vector<float> verts(static_cast<std::size_t>(maxCorners) * 3);
        int count = 0;
        if (dtStatusFailed(Mesh().query->findStraightPath(ag.npos, ag.corridor.getTarget(),
                                                          ag.corridor.getPath(), n, verts.data(),
                                                          nullptr, nullptr, &count, maxCorners)))
            return Infinity();
        float d = 0;
        // Corner 0 is the agent's own position, so a path of a single point adds up to zero.
        for (int i = 1; i < count; ++i)
            d += math::Distance(V(&verts[(i - 1) * 3]), V(&verts[i * 3]));
        return d;
    }

    // SetCorridor makes targets valid directly, so this turns true only while the crowd replans a
    // path by itself.
    bool PathPending(const NavMeshAgent& a) const {
        if (!a.IsOnNavMesh()) return false;
        const unsigned char s = crowd->getEditableAgent(a.crowdIndex_)->targetState;
        return s == DT_CROWDAGENT_TARGET_REQUESTING ||
               s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }
};

// mesh_ starts as an empty mesh, never null, because the crowd code uses it without a test. While
// the engine is still building a scene the bake is left to SceneBuilt.
NavigationSystem::NavigationSystem(Engine& engine)
    : engine_(engine), mesh_(NavMeshData::MakeEmpty()), crowd_(std::make_unique<Crowd>(*this)) {
    // Made on first use, usually by an agent waking in a scene that is already built.
    if (!engine_.Building()) BakeScene(engine_.ActiveScene());
}

NavigationSystem& NavigationSystem::Of(Engine& engine) {
    if (&engine != gCachedEngine || !gCachedSystem) {
        gCachedSystem = &engine.System<NavigationSystem>();
        gCachedEngine = &engine;
    }
    return *gCachedSystem;
}

NavigationSystem::~NavigationSystem() {
    if (gCachedSystem == this) {
        gCachedSystem = nullptr;
        gCachedEngine = nullptr;
    }
    // Agents may outlive the system; cut loose here, they no longer point to it or count as
    // registered.
    for (NavMeshAgent* a : crowd_->agents) {
        a->registered_ = false;
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

void NavigationSystem::SceneBuilt(Scene& scene) {
    // There is one mesh for the whole system, so other scenes leave it alone.
    if (&scene == &engine_.ActiveScene()) BakeScene(scene);
}

void NavigationSystem::BakeScene(Scene& scene) {
    const NavMeshSettings* found = nullptr;
    // The result is assigned inside the test, so found is null after a loop without a match and
    // the default settings apply.
    for (Entity* e : scene.AllEntities(true))
        if ((found = e->GetComponent<NavMeshSettings>())) break;
    const NavMeshBuildSettings settings = found ? found->settings : defaultSettings;
    std::vector<float> vertices;
    std::vector<int> triangles;
#ifdef SPAWNFIELD_NAV_BAKES_COLLIDERS
    // The only source of triangles here; in a build without it the bake gets empty lists.
    CollectStaticGeometry(scene, vertices, triangles, settings.layerMask);
#endif
    const auto begin = std::chrono::steady_clock::now();
    auto mesh = NavMeshData::Build(vertices, triangles, settings,
                                   found ? found->links : std::vector<OffMeshLinkData>{});
    if (!triangles.empty()) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        std::ostringstream line;
        line << "NavMesh baked for scene '" << scene.Name() << "': " << mesh->PolygonCount()
             << " polygons in " << mesh->TileCount() << " tiles, " << static_cast<int>(ms) << " ms";
        Log::Info(line.str());
    }
    SetMesh(std::move(mesh));
}

// Accepts null, which becomes an empty mesh. Agents that were off the old mesh try their
// transform's position on the new one.
void NavigationSystem::SetMesh(std::shared_ptr<NavMeshData> mesh) {
    mesh_ = mesh ? std::move(mesh) : NavMeshData::MakeEmpty(defaultSettings);
    // Never shrinks, and doubles until every agent has a slot: 150 agents take a crowd of 64 to
    // 256.
    int capacity = std::max(crowd_->capacity, kInitialCapacity);
    while (capacity < static_cast<int>(crowd_->agents.size())) capacity *= 2;
    crowd_->Rebuild(capacity, true);
}

void NavigationSystem::PostUpdate() {
    crowd_->Step(Time::DeltaTime());
}

void NavigationSystem::Shutdown() {
    // Agents give up their slots before the crowd is freed, so none keeps an index into it. The
    // pointer is cleared because the Crowd's destructor frees it again.
    for (NavMeshAgent* a : crowd_->agents) crowd_->Remove(*a);
    dtFreeCrowd(crowd_->crowd);
    crowd_->crowd = nullptr;
}

int NavigationSystem::AgentCount() const {
    return static_cast<int>(crowd_->agents.size());
}

int NavigationSystem::AgentsOnMesh() const {
    return static_cast<int>(std::count_if(crowd_->agents.begin(), crowd_->agents.end(),
                                          [](const NavMeshAgent* a) { return a->IsOnNavMesh(); }));
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    crowd_->agents.push_back(&agent);
    const Vector3 p = agent.GetTransform().Position();
    // An agent too far from the mesh stays registered without a slot: it is placed once its entity
    // moves near the mesh or a new mesh is set.
    if (!crowd_->Warp(agent, p, false)) {
        agent.lastWritten_ = p;
        agent.nextPosition_ = p;
        // On an empty mesh every agent would fail, so the warning is left out.
        if (!mesh_->IsEmpty())
            Log::Warning("NavMeshAgent on '" + agent.GetEntity().Name() +
                         "' is not close enough to the navigation mesh");
    }
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (!agent.registered_) return;
    crowd_->Remove(agent);
    agent.registered_ = false;
    agent.hasTarget_ = false;
    agent.truncated_ = false;
    auto& list = crowd_->agents;
    list.erase(std::remove(list.begin(), list.end(), &agent), list.end());
}

bool NavigationSystem::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    return crowd_->PathTo(agent, target);
}

bool NavigationSystem::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
    // Polygon ids mean something only in the mesh that made them, so a path from before a new bake
    // is refused.
    if (!agent.IsOnNavMesh() || path.MeshSerial() != mesh_->Serial() ||
        path.Status() == NavMeshPathStatus::PathInvalid || path.Polygons().empty() ||
        path.Corners().empty())
        return false;
    dtCrowdAgent& ag = crowd_->Agent(agent);
    const auto& polys = path.Polygons();
    // The agent may have walked on since the path was made. With polygons 7, 8, 9 and the agent in
    // 8, the corridor becomes 8, 9.
    const auto at = std::find(polys.begin(), polys.end(), ag.corridor.getFirstPoly());
    // A path from elsewhere: head for its end instead.
    if (at == polys.end()) return crowd_->PathTo(agent, path.Corners().back());
    const Vector3 end = path.Corners().back();
    // Points into the path's own vector, which is enough because the corridor copies the polygons.
    crowd_->SetCorridor(agent, ag, &*at, static_cast<int>(polys.end() - at), end, path.Status(),
                        polys.back(), end);
    agent.destination_ = end;
    return true;
}

void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    if (agent.IsOnNavMesh()) crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasTarget_ = false;
    agent.truncated_ = false;
}

bool NavigationSystem::Warp(NavMeshAgent& agent, const Vector3& position, bool keepPath) {
    // An unregistered agent would take a slot that Step never serves.
    if (!agent.registered_) return false;
    return crowd_->Warp(agent, position, keepPath);
}

float NavigationSystem::RemainingDistance(const NavMeshAgent& agent) const {
    return crowd_->RemainingDistance(agent);
}

bool NavigationSystem::PathPending(const NavMeshAgent& agent) const {
    return crowd_->PathPending(agent);
}

// A truncated path counts as complete when its full search reached the goal, although the corridor
// holds only its first part.
NavMeshPathStatus NavigationSystem::PathStatus(const NavMeshAgent& agent) const {
    if (!agent.IsOnNavMesh() || !agent.hasTarget_) return NavMeshPathStatus::PathInvalid;
    return crowd_->Agent(agent).partial ? NavMeshPathStatus::PathPartial
                                        : NavMeshPathStatus::PathComplete;
}

}  // namespace platform
