// The physics layer against raw Bullet doing the same work in the same program. Each
// <Work>_Layer runs beside <Work>_Raw; their ratio is the layer's overhead.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

constexpr int kBodies = 500;
// One run simulates a second of game time: 50 steps of 0.02 s. Both step twins use these
// constants, so changing one keeps the pair comparable.
constexpr int kStepsPerRun = 50;
constexpr int kStaticBoxes = 200;
constexpr int kRays = 256;
constexpr float kStep = 0.02f;

// All three directories point at one scratch place under /tmp, so the engines of the layer twins
// are not given the player's own directories.
EngineOptions BenchOptions() {
    EngineOptions o;
    o.dataDir = o.configDir = o.stateDir = "/tmp/spawnfield-bench-physics";
    return o;
}

// 500 unit cubes in a 10 x 10 x 5 block, a little apart, dropped onto a floor.
Vector3 BodyStart(int i) {
    // The last digit of i picks the column on x, the tens digit the row on z and the hundreds the
    // layer on y. Body 237 starts at (7 * 1.2 - 6, 2 + 2 * 1.2, 3 * 1.2 - 6) = (2.4, 4.4, -2.4). A
    // pitch of 1.2 leaves gaps of 0.2 between unit cubes, so none overlap at the start.
    return Vector3((i % 10) * 1.2f - 6, 2 + (i / 100) * 1.2f, ((i / 10) % 10) * 1.2f - 6);
}

struct Ray3 {
    Vector3 origin, direction;
};

// The same seeded static boxes and rays for both twins.
struct QueryScene {
    std::vector<Vector3> boxes;
    std::vector<Ray3> rays;
    // The seed is fixed, so every run of one build gets the same scene. Boxes and rays draw from a
    // single generator, so changing the number of boxes also changes all the rays.
    QueryScene() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spread(-50, 50), height(0, 4), unit(-1, 1);
        for (int i = 0; i < kStaticBoxes; ++i)
            boxes.emplace_back(spread(rng), height(rng), spread(rng));
        for (int i = 0; i < kRays; ++i) {
            // The vertical part is cut to a tenth, so that rays starting at height 2 tend to stay
            // among the boxes, whose centres lie between 0 and 4.
            Vector3 d(unit(rng), unit(rng) * 0.1f, unit(rng));
            rays.push_back({Vector3(spread(rng), 2, spread(rng)), math::Normalized(d)});
        }
    }
};

// Built on the first call and shared from then on. The ray and sphere benchmarks first call it
// while placing their boxes, so building it is never timed.
const QueryScene& Scene200() {
    static const QueryScene scene;
    return scene;
}

// --- raw Bullet --------------------------------------------------------------------------------

struct RawWorld {
    // The order of the members matters, as they are destroyed in reverse: objects go before the
    // shapes they point to, and the world goes before the solver, broadphase, dispatcher and
    // configuration it was given by pointer.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes the bounds of active objects only in a step, not those of static
        // or sleeping ones.
        world.setForceUpdateAllAabbs(false);
    }
    // This body runs before any member is destroyed, so the world lets go of every object while
    // that object still exists.
    ~RawWorld() {
        for (auto& o : objects) {
            if (auto* rb = btRigidBody::upcast(o.get()))
                world.removeRigidBody(rb);
            else
                world.removeCollisionObject(o.get());
        }
    }
    // Takes half extents, where StaticBox takes full edge lengths: the floor is (50, 0.5, 50) here
    // and (100, 1, 100) there, with its top at y = 0 in both.
    void AddStatic(const btVector3& at, const btVector3& half) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        // The pose must be set before the object is added, because adding it computes the bounds
        // that ray and sweep tests search by.
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter);
        objects.push_back(std::move(o));
    }
    btRigidBody* AddBody(const btVector3& at) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        // For mass 1 and a unit cube this gives 1/6 about each axis. Left at zero, Bullet would
        // treat the body as impossible to rotate.
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
        auto rb = std::make_unique<btRigidBody>(info);
        rb->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // Bullet multiplies the angular velocity by (1 - damping)^dt, so this value gives
        // exp(-0.05 * dt), a drag of 0.05 per second: about 0.999 for a step of 0.02 s.
        rb->setDamping(0, 1 - std::exp(-0.05f));
        rb->setSleepingThresholds(0.1f, 0.1f);
        btRigidBody* raw = rb.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(rb));
        // The world and the caller only borrow the body; objects owns it until the RawWorld is
        // destroyed.
        return raw;
    }
};

void Step500Bodies_Raw(benchmark::State& state) {
    RawWorld w;
    w.AddStatic(btVector3(0, -0.5f, 0), btVector3(50, 0.5f, 50));
    std::vector<btRigidBody*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        const Vector3 p = BodyStart(i);
        bodies.push_back(w.AddBody(btVector3(p.x, p.y, p.z)));
    }
    std::vector<btTransform> poses(kBodies);
    for (auto _ : state) {
        // Putting the bodies back is not timed. Each run therefore starts from the same block in
        // the air, and not from the pile the last run left.
        state.PauseTiming();
        for (int i = 0; i < kBodies; ++i) {
            const Vector3 p = BodyStart(i);
            const btTransform t(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            bodies[i]->setWorldTransform(t);
            // Bullet keeps this second pose for its own prediction, so it is reset too, or the
            // body would carry over a pose from the last run.
            bodies[i]->setInterpolationWorldTransform(t);
            bodies[i]->setLinearVelocity(btVector3(0, 0, 0));
            bodies[i]->setAngularVelocity(btVector3(0, 0, 0));
            bodies[i]->activate(true);
        }
        state.ResumeTiming();
        for (int s = 0; s < kStepsPerRun; ++s) {
            // With 0 substeps Bullet advances by exactly the time given, one step for each call. A
            // positive count would go through its time accumulator, where rounding could make a
            // call do no step or two.
            w.world.stepSimulation(kStep, 0, kStep);
            // The poses are read back, as a game needs them every step.
            for (int i = 0; i < kBodies; ++i) poses[i] = bodies[i]->getWorldTransform();
            benchmark::DoNotOptimize(poses.data());
        }
    }
    // An item is one physics step, so the reported rate is steps per second.
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

// Casts every ray of the query scene once per iteration; cast(ray) tells whether it hit.
template <class Cast>
void CastAll(benchmark::State& state, Cast cast) {
    int hits = 0;
    for (auto _ : state)
        for (const Ray3& r : Scene200().rays) hits += cast(r) ? 1 : 0;
    // hits adds up over all iterations, hence the division. Twins cast the same rays at the same
    // boxes, so figures that differ mean that they did not find the same hits.
    state.counters["hits/run"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kRays);
}

btVector3 Bt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}

void Raycast200Boxes_Raw(benchmark::State& state) {
    RawWorld w;
    for (const Vector3& b : Scene200().boxes) w.AddStatic(Bt(b), btVector3(0.5f, 0.5f, 0.5f));
    CastAll(state, [&](const Ray3& r) {
        // Bullet wants end points where the layer takes a direction and a length. The directions
        // have length 1, so both twins cover the same 100 units.
        const btVector3 from = Bt(r.origin), to = Bt(r.origin + r.direction * 100.f);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        w.world.rayTest(from, to, cb);
        // Keeps the compiler from dropping the hit details, which nothing else here reads.
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
        benchmark::DoNotOptimize(cb.m_hitNormalWorld);
        benchmark::DoNotOptimize(cb.m_collisionObject);
        return cb.hasHit();
    });
}

void SphereCast200Boxes_Raw(benchmark::State& state) {
    RawWorld w;
    for (const Vector3& b : Scene200().boxes) w.AddStatic(Bt(b), btVector3(0.5f, 0.5f, 0.5f));
    const btSphereShape sphere(0.5f);
    CastAll(state, [&](const Ray3& r) {
        const btVector3 from = Bt(r.origin), to = Bt(r.origin + r.direction * 100.f);
        btCollisionWorld::ClosestConvexResultCallback cb(from, to);
        // Both poses have the same rotation, so the sphere of radius 0.5 only moves along the
        // segment, as in the layer's SphereCast.
        w.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), cb);
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
        benchmark::DoNotOptimize(cb.m_hitNormalWorld);
        benchmark::DoNotOptimize(cb.m_hitCollisionObject);
        return cb.hasHit();
    });
}

// --- the layer ---------------------------------------------------------------------------------

void StaticBox(const Vector3& at, const Vector3& size) {
    Entity& e = Entity::Create("box");
    e.GetTransform().SetPosition(at);
    // No Rigidbody is added, which is what sets these boxes apart from the falling bodies.
    e.AddComponent<BoxCollider>().SetSize(size);
}

void Step500Bodies_Layer(benchmark::State& state) {
    Engine engine(BenchOptions());
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    StaticBox(Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        Entity& e = Entity::Create("body");
        e.GetTransform().SetPosition(BodyStart(i));
        e.AddComponent<BoxCollider>();
        bodies.push_back(&e.AddComponent<Rigidbody>());
    }
    // Called before the loop, so that its work for the 501 new colliders, the floor and 500
    // bodies, is not timed.
    world.SyncTransforms();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBodies; ++i) {
            // The same reset as in the raw twin: start pose, no velocity, awake. The two must stay
            // alike, or the ratio compares different simulations.
            bodies[i]->GetTransform().SetPositionAndRotation(BodyStart(i), math::Identity());
            bodies[i]->SetVelocity(Vector3(0));
            bodies[i]->SetAngularVelocity(Vector3(0));
            bodies[i]->WakeUp();
        }
        state.ResumeTiming();
        for (int s = 0; s < kStepsPerRun; ++s) world.FixedStep(kStep);
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

void Raycast200Boxes_Layer(benchmark::State& state) {
    Engine engine(BenchOptions());
    for (const Vector3& b : Scene200().boxes) StaticBox(b, Vector3(1));
    CastAll(state, [](const Ray3& r) {
        const auto hit = Physics::Raycast(r.origin, r.direction, 100);
        benchmark::DoNotOptimize(hit);
        return hit.has_value();
    });
}

void SphereCast200Boxes_Layer(benchmark::State& state) {
    Engine engine(BenchOptions());
    for (const Vector3& b : Scene200().boxes) StaticBox(b, Vector3(1));
    CastAll(state, [](const Ray3& r) {
        const auto hit = Physics::SphereCast(r.origin, 0.5f, r.direction, 100);
        benchmark::DoNotOptimize(hit);
        return hit.has_value();
    });
}

}  // namespace

// Twins side by side, so that one run measures both under the same conditions.
BENCHMARK(Step500Bodies_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(Step500Bodies_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Raycast200Boxes_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(Raycast200Boxes_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(SphereCast200Boxes_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(SphereCast200Boxes_Raw)->Unit(benchmark::kMicrosecond);
