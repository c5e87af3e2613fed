// Rays and sweeps whose mask holds no layer of anything that can move search the fixed objects
// alone: the bodies of a crowd are never looked at, and what the fixed objects do (move, go
// off, come, change layer, hang under a body) is seen by the next query as it would be through
// the whole world. One table over both kinds of query.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::Physics;
using platform::QueryTriggerInteraction;

constexpr int kGround = 8;
constexpr int kCrowdLayer = 3;
constexpr std::uint32_t kGroundMask = 1u << kGround;
constexpr int kCrowd = 30;
const Vector3 kDown(0, -1, 0);

enum class Query { Ray, Sweep };

// A floor on the ground layer and a crowd of kinematic bodies standing on it, at x = 2i.
class FixedWorld : public PhysicsFixture {
  public:
    using PhysicsFixture::Body;
    using PhysicsFixture::Box;
    using PhysicsFixture::engine;
    using PhysicsFixture::Frames;
    using PhysicsFixture::Make;

    // A small slab on the ground layer over (-10, 0); settled tells it to sit through a frame.
    platform::Entity& Slab(const char* name = "slab", bool settled = true) {
        platform::Entity& slab = Box(name, Vector3(-10, 2, 0), Vector3(2, 0.2f, 2), kGround);
        if (settled) Frames(1);
        return slab;
    }
    // A slab moved by its transform from over (-10, 0) to over (-10, 10).
    void MoveSlab() { Slab().GetTransform().SetPosition(Vector3(-10, 2, 10)); }

    // What a downward query from 5 m above (x, z) hits first.
    std::string Below(float x, float z, std::uint32_t mask,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        const Vector3 from(x, 5, z);
        return NameOf(query_ == Query::Ray
                          ? Physics::Raycast(from, kDown, 10, mask, triggers)
                          : Physics::SphereCast(from, 0.1f, kDown, 10, mask, triggers));
    }

  protected:
    void Build(Query query) {
        query_ = query;
        Box("floor", Vector3(0, -0.5f, 0), Vector3(80, 1, 80), kGround);
        for (int i = 0; i < kCrowd; ++i)
            Body(Box("npc" + std::to_string(i), Vector3(2.f * i, 1, 0), Vector3(1, 2, 1),
                     kCrowdLayer),
                 true);
        Frames(1);
    }
    std::size_t Candidates() { return platform::PhysicsWorld::Of(engine()).QueryCandidates(); }

    Query query_ = Query::Ray;
};

std::string KindName(Query q) {
    return q == Query::Ray ? "ray" : "sweep";
}

class FixedTreeTest : public FixedWorld, public testing::WithParamInterface<Query> {};

TEST_P(FixedTreeTest, a_query_whose_mask_holds_no_moving_layer_never_looks_at_the_crowd) {
    Build(GetParam());
    const float middle = 2.f * (kCrowd / 2);
    std::size_t before = Candidates();
    EXPECT_EQ(Below(middle, 0, kGroundMask), "floor");
    EXPECT_EQ(Candidates() - before, 1u) << "the floor alone, not the body the query goes through";

    before = Candidates();
    EXPECT_EQ(Below(middle, 0, kGroundMask | 1u << kCrowdLayer),
              "npc" + std::to_string(kCrowd / 2));
    EXPECT_EQ(Candidates() - before, 2u) << "with the crowd's layer in the mask, the body too";
}

TEST_P(FixedTreeTest, the_fixed_objects_alone_give_the_distance_the_whole_world_gives) {
    Build(GetParam());
    // 5 m over the floor's top, clear of the crowd: 5 m to it, or 4.9 m for a 0.1 m sphere.
    const Vector3 from(-20, 5, 10);
    const auto distance = [&](std::uint32_t mask) {
        const auto hit =
            query_ == Query::Ray
                ? Physics::Raycast(from, kDown, 10, mask, QueryTriggerInteraction::Ignore)
                : Physics::SphereCast(from, 0.1f, kDown, 10, mask, QueryTriggerInteraction::Ignore);
        return hit ? hit->distance : -1.f;
    };
    const float expected = query_ == Query::Ray ? 5.f : 4.9f;
    EXPECT_NEAR(distance(kGroundMask), expected, 1e-3f) << "the fixed objects alone";
    EXPECT_NEAR(distance(kGroundMask | 1u << kCrowdLayer), expected, 1e-3f) << "the whole world";
}

void PrintTo(Query q, std::ostream* os) {
    *os << (q == Query::Ray ? "ray" : "sweep");
}

struct Change {
    const char* name;
    std::function<void(FixedWorld&)> make;
    Vector3 at;  // where the query looks down after the change
    const char* hit;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

const Change kChanges[] = {
    {"a_fixed_piece_moved_by_its_transform_is_found_at_its_new_place",
     [](FixedWorld& t) { t.MoveSlab(); }, Vector3(-10, 0, 10), "slab"},
    {"and_no_longer_at_its_old_one", [](FixedWorld& t) { t.MoveSlab(); }, Vector3(-10, 0, 0),
     "floor"},
    {"a_fixed_piece_switched_off_is_not_found",
     [](FixedWorld& t) { t.Slab().GetComponent<platform::BoxCollider>()->SetEnabled(false); },
     Vector3(-10, 0, 0), "floor"},
    {"nor_its_entity_deactivated_then_found_again_once_back",
     [](FixedWorld& t) {
         auto& slab = t.Slab();
         slab.SetActive(false);
         (void)t.Below(-10, 0, kGroundMask);
         slab.SetActive(true);
     },
     Vector3(-10, 0, 0), "slab"},
    {"a_piece_made_since_the_last_query_is_found",
     [](FixedWorld& t) {
         (void)t.Below(-10, 0, kGroundMask);
         t.Slab("slab", false);
     },
     Vector3(-10, 0, 0), "slab"},
    {"a_body_that_takes_the_masks_layer_is_found",
     [](FixedWorld& t) {
         (void)t.Below(0, 0, kGroundMask);
         t.engine().ActiveScene().Find("npc0")->SetLayer(kGround);
     },
     Vector3(0, 0, 0), "npc0"},
    {"a_piece_that_hangs_under_a_moving_body_is_found_where_the_body_took_it",
     [](FixedWorld& t) {
         auto& carrier = t.Make("carrier", Vector3(-10, 2, 0), kCrowdLayer);
         t.Body(carrier, true);
         auto& deck = carrier.CreateChild("deck");
         deck.SetLayer(kGround);
         deck.AddComponent<platform::MeshCollider>().SetMesh(
             {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
         t.Frames(1);
         (void)t.Below(-10, 0, kGroundMask);
         carrier.GetTransform().SetPosition(Vector3(-10, 2, 10));
     },
     Vector3(-10, 0, 10), "deck"},
    {"a_trigger_on_the_masks_layer_is_found_by_a_query_that_takes_triggers",
     [](FixedWorld& t) {
         t.Slab("zone", false).GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
     },
     Vector3(-10, 0, 0), "zone", QueryTriggerInteraction::Collide},
    {"and_not_by_one_that_ignores_them",
     [](FixedWorld& t) {
         t.Slab("zone", false).GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
     },
     Vector3(-10, 0, 0), "floor"},
};

class FixedTreeChangeTest : public FixedWorld,
                            public testing::WithParamInterface<std::tuple<Query, Change>> {};

TEST_P(FixedTreeChangeTest, is_seen_by_the_next_query) {
    const auto& [query, change] = GetParam();
    Build(query);
    change.make(*this);
    EXPECT_EQ(Below(change.at.x, change.at.z, kGroundMask, change.triggers), change.hit);
}

INSTANTIATE_TEST_SUITE_P(Kind, FixedTreeTest, testing::Values(Query::Ray, Query::Sweep),
                         [](const auto& info) { return KindName(info.param); });
INSTANTIATE_TEST_SUITE_P(Kind, FixedTreeChangeTest,
                         testing::Combine(testing::Values(Query::Ray, Query::Sweep),
                                          testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             return KindName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace physics_test
