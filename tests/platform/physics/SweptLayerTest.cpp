// A fast body swept through its step (continuous collision) meets what its layer meets and
// passes what the layer matrix ignores, as its contacts do: a bullet is not held up by a thin
// wall, or another bullet, on a layer it ignores.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace {

using namespace platform;
using physics_test::PhysicsFixture;

class SweptLayers : public PhysicsFixture {};

TEST_F(SweptLayers, a_swept_body_passes_a_thin_wall_on_an_ignored_layer_and_stops_at_another) {
    constexpr int kShot = 12, kIgnored = 13, kSolid = 8;
    Physics::IgnoreLayerCollision(kShot, kIgnored);
    struct Case {
        int wallLayer;
        bool passes;
    };
    for (const Case c : {Case{kIgnored, true}, Case{kSolid, false}}) {
        SCOPED_TRACE(c.wallLayer);
        Entity& wall = Box("Wall", {0, 1, 5}, {6, 4, 0.05f}, c.wallLayer);
        Entity& shot = Make("Shot", {0, 1, 0}, kShot);
        shot.AddComponent<SphereCollider>().SetRadius(0.03f);
        auto& body = shot.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        body.SetVelocity({0, 0, 400});
        Frames(6);
        EXPECT_EQ(shot.GetTransform().Position().z > 5.f, c.passes);
        shot.SetActive(false);
        wall.SetActive(false);
    }
}

}  // namespace
