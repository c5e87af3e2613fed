// A busy world as a fight makes it: capsule bodies whose centre sits above their feet (each a
// compound in Bullet) walking through each other, their attack triggers switched on and off,
// a body that falls among them, the player pressing into them and ground checks cast under
// every one. Once it has met its
// largest crowd, nothing of it allocates: pairs that start and end, proxies that come back and
// queries all reuse what the world keeps.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeapCount.h"
#include "PhysicsFixture.h"
#include "platform/physics/BulletMemory.h"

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

// A crowd closes round the player all at once, late in the game: the controller is pushed out
// of every body it touches with what the world kept from the start.
TEST_F(PhysicsAllocations, APlayerACrowdClosesRoundForTheFirstTimeIsPushedOutWithoutAllocating) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    constexpr int kGround = 8, kNpc = 9;
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, kGround);
    Entity& player = Make("Player", {0, 0.1f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    std::vector<Entity*> crowd;
    for (int i = 0; i < 40; ++i) {
        Entity& e = Make("Npc", {40.f + 2.f * float(i), 0, 40}, kNpc);
        Body(e, true);
        auto& capsule = e.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        capsule.SetHeight(2);
        capsule.SetRadius(0.4f);
        crowd.push_back(&e);
    }
    for (int f = 0; f < 60; ++f) {
        controller.Move({0, -0.05f, 0});
        Frames(1);
    }
    // Two rings of bodies, all pressing into the player's capsule.
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const float a = 6.2831853f * float(i) / float(crowd.size() / 2);
        const float r = i % 2 ? 0.6f : 0.75f;
        crowd[i]->GetTransform().SetPosition({r * std::sin(a), 0, r * std::cos(a)});
    }
    Frames(1);
    const std::uint64_t before = testing_support::HeapAllocations();
    controller.Move({0, -0.05f, 0.01f});
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
}

// An attack's trigger starts off (switched off as it is made, or made off with its scene) and
// comes on for the first time in the middle of a fight: its object was built beforehand.
TEST_F(PhysicsAllocations, ATriggerThatStartsOffComesOnForTheFirstTimeWithoutAllocating) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    constexpr int kTriggers = 8;
    std::vector<Collider*> warm, fresh;
    auto trigger = [](Entity& e, bool on) -> Collider& {
        auto& hit = e.AddComponent<SphereCollider>();
        hit.SetIsTrigger(true);
        hit.SetEnabled(on);
        return hit;
    };
    // Made in the scene: off before it wakes.
    engine().RegisterScene("Triggers", [&](Scene& s) {
        for (int i = 0; i < kTriggers / 2; ++i) {
            Entity& e = s.CreateEntity("Scene");
            e.GetTransform().SetPosition({float(i) * 10, 0, 20});
            fresh.push_back(&trigger(e, false));
        }
    });
    ASSERT_TRUE(engine().LoadSceneNow("Triggers"));
    // Made at run time: awake and on, then off in the same frame.
    for (int i = 0; i < kTriggers / 2; ++i)
        fresh.push_back(&trigger(Make("Runtime", {float(i) * 10, 0, 40}), true));
    // As many that come and go first, so that the world's lists have met the crowd.
    for (int i = 0; i < kTriggers; ++i)
        warm.push_back(&trigger(Make("Warm", {float(i) * 10, 0, 0}), true));
    for (Collider* c : fresh) c->SetEnabled(false);
    Frames(2);
    for (Collider* c : warm) c->SetEnabled(false);
    Frames(2);

    // Switching colliders on costs the rest of the engine a few allocations of its own (its
    // lists of running components and of an entity's parts), so the physics' share is told by
    // what it builds: no shape, no object. Compared with triggers that were on before, the
    // fresh ones cost at most the engine's first listing of each.
    auto switchOn = [&](const std::vector<Collider*>& list) {
        const std::uint64_t before = testing_support::HeapAllocations();
        for (Collider* c : list) c->SetEnabled(true);
        Physics::Raycast({0, 50, 0}, {0, -1, 0}, 10);  // a query builds what is pending
        Frames(2);
        const std::uint64_t made = testing_support::HeapAllocations() - before;
        for (Collider* c : list) c->SetEnabled(false);
        Frames(2);
        return made;
    };
    const std::size_t built = PhysicsWorld::Of(engine()).ObjectsBuilt();
    const std::uint64_t again = switchOn(warm);
    EXPECT_LE(switchOn(fresh), again + 1);
    EXPECT_EQ(PhysicsWorld::Of(engine()).ObjectsBuilt(), built);
    for (Collider* c : fresh) c->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(NameOf(Physics::Raycast({10, 5, 20}, {0, -1, 0}, 10, ~0u,
                                      QueryTriggerInteraction::Collide)),
              "Scene")
        << "the trigger is in the world";
}

// A crowd that gathers for the first time in the middle of a fight: every pair it makes is new
// to Bullet, whose small blocks for them were set aside when the world was made. (Bullet's
// own lists, a few large blocks, still grow once to the largest crowd.)
TEST_F(PhysicsAllocations, ACrowdThatGathersForTheFirstTimeTakesNoSmallBulletBlockFromTheSystem) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Box("Floor", {0, -0.5f, 0}, {400, 1, 400});
    std::vector<Entity*> crowd;
    for (int i = 0; i < 100; ++i) {
        Entity& e = Make("Npc", {float(i) * 3, 0.5f, 0});
        Body(e);
        e.AddComponent<SphereCollider>().SetRadius(0.5f);
        crowd.push_back(&e);
    }
    Frames(2);
    const std::size_t blocks = physics_detail::BulletMemory::SmallBlocks();
    // Ten by ten, each touching its neighbours.
    for (int i = 0; i < 100; ++i)
        crowd[i]->GetTransform().SetPosition({float(i % 10) * 0.95f, 0.5f, float(i / 10) * 0.95f});
    Frames(3);
    EXPECT_EQ(physics_detail::BulletMemory::SmallBlocks(), blocks);
    EXPECT_GT(crowd[55]->GetTransform().Position().x,
              crowd[54]->GetTransform().Position().x + 0.96f)
        << "the crowd pushed apart: its pairs were made";
}

}  // namespace

// A size class of Bullet's blocks that runs dry (a crowd larger than any before) takes its new
// blocks from the system in a few slabs, each as large as what the class holds, not one by one.
TEST(BulletBlocks, AClassThatRunsDryGrowsBySlabsNotBlockByBlock) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    constexpr int kBlocks = 2000;  // of the largest class, far beyond what is set aside for it
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    const std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(btAlignedAlloc(3000, 16));
    const std::uint64_t made = testing_support::HeapAllocations() - before;
    for (void* b : blocks) btAlignedFree(b);
    EXPECT_LE(made, 6u) << "slabs of 64, 128, ... blocks, not 2000 blocks";
    const std::uint64_t again = testing_support::HeapAllocations();
    for (int i = 0; i < kBlocks; ++i) blocks[std::size_t(i)] = btAlignedAlloc(3000, 16);
    EXPECT_EQ(testing_support::HeapAllocations(), again) << "freed blocks are handed out again";
    for (void* b : blocks) btAlignedFree(b);
}

// A hook run among the step's events that switches a collider off ends that collider's pairs
// and sends their exits while the step's own event list is out: the world has lists set aside
// for that from the start, so the first time it happens allocates nothing either.
class SwitchOffOnEnter : public Component {
  public:
    Collider* target = nullptr;
    void OnTriggerEnter(Collider&) override {
        if (target) target->SetEnabled(false);
    }
};

TEST_F(PhysicsAllocations, AHookThatEndsPairsAmongTheStepsEventsAllocatesNothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Entity& zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Entity& b = Box("B", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(b, true);
    Entity& c = Box("C", {-1, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(c, true);
    Steps(3);
    // Both in the zone once, the zone switched off and on: every list has met this crowd.
    auto* zoneBox = zone.GetComponent<BoxCollider>();
    zoneBox->SetEnabled(false);
    Steps(2);
    zoneBox->SetEnabled(true);
    Steps(2);
    c.GetTransform().SetPosition({-10, 0, 0});
    Steps(3);
    // The zone switches itself off as C comes in: its pair with B ends among the step's events.
    zone.AddComponent<SwitchOffOnEnter>().target = zone.GetComponent<BoxCollider>();
    const std::uint64_t before = testing_support::HeapAllocations();
    c.GetTransform().SetPosition({-1, 0, 0});
    Steps(2);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_FALSE(zone.GetComponent<BoxCollider>()->Enabled()) << "the hook ran";
}
