// Queries and steps bring to Bullet only the objects whose transforms were written since the
// last query or step: the world's PoseChecks counts each object compared with its transform.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::Physics;

constexpr int kCrowd = 40;
const Vector3 kDown(0, -1, 0);

// A row of kinematic bodies under one parent, as the map's NPCs stand: body i at x = 2i.
class SyncTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        crowd_ = &Make("crowd", Vector3(0));
        for (int i = 0; i < kCrowd; ++i) {
            platform::Entity& e = crowd_->CreateChild("npc" + std::to_string(i));
            e.GetTransform().SetPosition(Vector3(2.f * float(i), 0, 0));
            e.AddComponent<platform::BoxCollider>().SetSize(Vector3(1));
            Body(e, true);
            npcs_.push_back(&e);
        }
        Frames(1);
        (void)Physics::Raycast(Vector3(0, 5, 0), kDown, 10);  // everything is in place
    }
    std::size_t Checks() { return platform::PhysicsWorld::Of(engine()).PoseChecks(); }
    // Name of what a downward ray from 5 m above (x, z) hits first.
    std::string Below(float x, float z = 0) {
        return NameOf(Physics::Raycast(Vector3(x, 5, z), kDown, 10));
    }
    platform::Transform& Npc(int i) { return npcs_[std::size_t(i)]->GetTransform(); }

    platform::Entity* crowd_ = nullptr;
    std::vector<platform::Entity*> npcs_;
};

TEST_F(SyncTest, AMovedBodyIsSeenByTheNextQueryAndOnlyItIsSynced) {
    const int middle = kCrowd / 2;
    std::size_t before = Checks();
    Npc(middle).SetPosition(Vector3(0, 0, 30));
    EXPECT_EQ(Below(0, 30), "npc" + std::to_string(middle));
    EXPECT_EQ(Below(2.f * middle), "none");
    EXPECT_EQ(Checks() - before, 1u) << "only the moved body is compared with its transform";

    before = Checks();
    EXPECT_EQ(Below(2), "npc1");
    EXPECT_EQ(Below(0, 30), "npc" + std::to_string(middle));
    Frames(1);
    EXPECT_EQ(Below(4), "npc2");
    EXPECT_EQ(Checks() - before, 0u) << "nothing moved: neither the queries nor the frame sync";
}

TEST_F(SyncTest, ABodyMovedTwiceBetweenQueriesSyncsOnceAtItsLastPlace) {
    const std::size_t before = Checks();
    Npc(7).SetPosition(Vector3(0, 0, 20));
    Npc(7).SetPositionAndRotation(Vector3(0, 0, 40), platform::math::Euler(0, 45, 0));
    EXPECT_EQ(Below(0, 40), "npc7");
    EXPECT_EQ(Below(0, 20), "none");
    EXPECT_EQ(Checks() - before, 1u);
}

TEST_F(SyncTest, MovingOrChangingAnAncestorMovesTheBodiesBelowIt) {
    crowd_->GetTransform().SetPosition(Vector3(0, 0, 10));
    EXPECT_EQ(Below(6, 10), "npc3");
    EXPECT_EQ(Below(6), "none");

    // A body taken out of the crowd no longer follows it; one put under it does.
    platform::Entity& other = Make("other", Vector3(0, 0, -50));
    Npc(5).SetParent(&other.GetTransform(), false);  // keeps its local place, now under other
    EXPECT_EQ(Below(10, -50), "npc5");
    crowd_->GetTransform().SetPosition(Vector3(0, 0, 20));
    EXPECT_EQ(Below(6, 20), "npc3");
    EXPECT_EQ(Below(10, -50), "npc5");

    // A destroyed body leaves the counts of its ancestors as they should be.
    platform::Destroy(*npcs_[3]);
    Frames(1);
    const std::size_t before = Checks();
    crowd_->GetTransform().SetPosition(Vector3(0, 0, 30));
    EXPECT_EQ(Below(8, 30), "npc4");
    EXPECT_EQ(Checks() - before, std::size_t(kCrowd - 2)) << "every body left in the crowd";
}

TEST_F(SyncTest, MovePositionOfAKinematicBodyReachesTheNextQuery) {
    const std::size_t before = Checks();
    npcs_[9]->GetComponent<platform::Rigidbody>()->MovePosition(Vector3(0, 0, -20));
    EXPECT_EQ(Below(0, -20), "npc9");
    EXPECT_EQ(Checks() - before, 1u);
}

}  // namespace
}  // namespace physics_test
