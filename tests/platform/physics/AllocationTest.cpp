// A busy world as a fight makes it: capsule bodies whose centre sits above their feet (each a
// compound in Bullet) walking through each other, their attack triggers switched on and off,
// a body that falls among them, the player pressing into them and ground checks cast under
// every one. Once it has met its
// largest crowd, nothing of it allocates: pairs that start and end, proxies that come back and
// queries all reuse what the world keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeapCount.h"
#include "PhysicsFixture.h"

namespace {

using namespace platform;
using physics_test::PhysicsFixture;

class PhysicsAllocations : public PhysicsFixture {};

TEST_F(PhysicsAllocations, AFightAfterWarmUpAllocatesNothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    constexpr int kGround = 8, kNpc = 9;
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, kGround);
    struct Npc {
        Entity* root;
        Collider* hit;
    };
    std::vector<Npc> npcs;
    for (int i = 0; i < 24; ++i) {
        Entity& e = Make("Npc", {0, 0, 0}, kNpc);
        Body(e, true);
        auto& capsule = e.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        capsule.SetHeight(2);
        capsule.SetRadius(0.4f);
        Entity& hand = e.CreateChild("Hit");
        hand.GetTransform().SetLocalPosition({0, 1, 0.6f});
        auto& hit = hand.AddComponent<SphereCollider>();
        hit.SetRadius(0.5f);
        hit.SetIsTrigger(true);
        npcs.push_back({&e, &hit});
    }
    // The player walks into the files and is pushed out of the bodies it meets.
    Entity& player = Make("Player", {0, 0.1f, -2});
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    Entity& falling = Make("Falling", {0, 3, 0}, kNpc);
    Body(falling);
    falling.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});

    int sideHits = 0;
    // Two files that walk through each other and back, striking every few frames.
    auto fight = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            const float t = float(f % 240) / 240.f;
            const float x = 12.f * std::sin(t * 6.2831853f);
            for (std::size_t i = 0; i < npcs.size(); ++i) {
                const float side = i % 2 ? 1.f : -1.f;
                npcs[i].root->GetTransform().SetPosition(
                    {side * x, 0, 1.2f * float(i / 2) - 7.f + 0.3f * side});
                npcs[i].hit->SetEnabled((f + int(i)) % 6 < 2);
                Physics::SphereCast(npcs[i].root->GetTransform().Position() + Vector3(0, 0.5f, 0),
                                    0.2f, Vector3(0, -1, 0), 0.8f, 1u << kGround);
            }
            const CollisionFlags flags =
                controller.Move({0.f, -0.05f, f % 120 < 60 ? 0.08f : -0.08f});
            if ((flags & CollisionFlags::Sides) != CollisionFlags::None) ++sideHits;
            Frames(1);
        }
    };
    fight(480);  // warm-up: every pair the walk makes has been made once
    const std::uint64_t before = testing_support::HeapAllocations();
    fight(480);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_GT(sideHits, 0) << "the player met the files";
    EXPECT_LT(falling.GetTransform().Position().y, 0.5f) << "the falling body came down";
}

}  // namespace
