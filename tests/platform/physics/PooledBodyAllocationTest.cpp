// A pooled body leaves the world when its entity goes back to the pool and joins it again when
// handed out, many times a second, often while it touches what it hit: once warmed up, none of
// it costs an allocation.
#include <gtest/gtest.h>

#include "HeapCount.h"
#include "PhysicsFixture.h"

namespace {

using namespace platform;
using physics_test::PhysicsFixture;

class PooledBodyAllocations : public PhysicsFixture {};

TEST_F(PooledBodyAllocations, bodies_handed_out_again_and_again_allocate_nothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 8);
    Box("Wall", {0, 1, 3}, {10, 4, 0.1f}, 8);
    // Fast shots at the wall, and shells that lie on the floor when they go back.
    std::vector<Entity*> shots, shells;
    for (int i = 0; i < 4; ++i) {
        Entity& shot = Make("Shot", {float(i), 1, 0});
        shot.AddComponent<SphereCollider>().SetRadius(0.03f);
        auto& fast = shot.AddComponent<Rigidbody>();
        fast.SetUseGravity(false);
        fast.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        shot.CreateChild("Tracer");
        shots.push_back(&shot);
        Entity& shell = Make("Shell", {float(i), 0.05f, -2});
        shell.AddComponent<SphereCollider>().SetRadius(0.05f);
        shell.AddComponent<Rigidbody>();
        shells.push_back(&shell);
    }
    // Each frame one shot goes back and comes out again, and every shell: a shell goes back
    // on the frame after it landed, as a shot that hit does.
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            const std::size_t i = std::size_t(f) % shots.size();
            shots[i]->SetActive(false);
            shots[i]->GetTransform().SetPosition({float(i), 1, 0});
            shots[i]->SetActive(true);
            shots[i]->GetComponent<Rigidbody>()->SetVelocity({0, 0, 400});
            for (std::size_t k = 0; k < shells.size(); ++k) {
                shells[k]->SetActive(false);
                shells[k]->GetTransform().SetPosition({float(k), 0.05f, -2});
                shells[k]->SetActive(true);
            }
            Frames(1);
        }
    };
    play(40);
    const std::uint64_t before = testing_support::HeapAllocations();
    play(40);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_LT(shots[0]->GetTransform().Position().z, 3.f) << "the wall stops the shots";
    EXPECT_LT(shells[0]->GetTransform().Position().y, 0.1f) << "the shells lie on the floor";
}

}  // namespace
