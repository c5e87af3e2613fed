// A pooled projectile's body leaves the world when its entity goes back to the pool and joins it
// again when handed out, many times a second: once warmed up, neither costs an allocation.
#include <gtest/gtest.h>

#include "HeapCount.h"
#include "PhysicsFixture.h"

namespace {

using namespace platform;
using physics_test::PhysicsFixture;

class PooledBodyAllocations : public PhysicsFixture {};

TEST_F(PooledBodyAllocations, a_fast_body_handed_out_again_and_again_allocates_nothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Box("Wall", {0, 1, 30}, {10, 4, 0.1f}, 8);
    std::vector<Entity*> shots;
    for (int i = 0; i < 4; ++i) {
        Entity& e = Make("Shot", {float(i), 1, 0});
        e.AddComponent<SphereCollider>().SetRadius(0.03f);
        auto& body = e.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        e.CreateChild("Tracer");
        shots.push_back(&e);
    }
    // Each frame one shot goes back and comes out again, flying at the wall.
    auto fire = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            Entity& e = *shots[std::size_t(f) % shots.size()];
            e.SetActive(false);
            e.GetTransform().SetPosition({float(f % 4), 1, 0});
            e.SetActive(true);
            e.GetComponent<Rigidbody>()->SetVelocity({0, 0, 400});
            Frames(1);
        }
    };
    fire(40);
    const std::uint64_t before = testing_support::HeapAllocations();
    fire(40);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_LT(shots[0]->GetTransform().Position().z, 30.f) << "the wall stops the shots";
}

}  // namespace
