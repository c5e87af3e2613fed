// The spawn gun's object pool: reuse of a free instance before a clone, the delayed return on
// game time, and the objects mode of the spawn button that draws from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Analytics.h"
#include "spawn/PoolingManager.h"
#include "spawn/PoolingObjectManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// One object pool with two kinds, crate at index 0 and barrel at index 1. Clones of both go under
// the same parent, so its child count tells how many were made.
class ObjectPoolTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Entity& e = engine().ActiveScene().CreateEntity("PoolingObjectManager");
        pool = &e.AddComponent<PoolingObjectManager>();
        parent = &engine().ActiveScene().CreateEntity("Objects").GetTransform();
        pool->_parent_item = Ref<Transform>(*parent);
        for (const char* name : {"crate", "barrel"}) {
            Data_Object record;
            // The template adds no components, since these tests look only at an instance's place,
            // rotation, parent and active flag.
            record._item = std::make_shared<Template>(name, [](Entity&) {});
            pool->data_Objects.push_back(std::move(record));
        }
    }

    // Meant for kinds that can be placed, since the result is dereferenced. A test that expects
    // null asks the pool directly.
    Transform& Get(const Vector3& pos, int kind) {
        Transform* t = pool->GetObject(pos, kind);
        EXPECT_TRUE(t);
        return *t;
    }

    PoolingObjectManager* pool = nullptr;
    Transform* parent = nullptr;
};

TEST_F(ObjectPoolTest, a_free_middle_instance_is_reused_in_place_and_upright_before_a_clone) {
    Transform& a = Get({0, 0, 0}, 0);
    Transform& b = Get({1, 0, 0}, 0);
    Transform& c = Get({2, 0, 0}, 0);
    EXPECT_NE(&a, &b) << "in one frame the first acquisition's instance is busy";
    ASSERT_EQ(pool->data_Objects[0].item_List.size(), 3u);
    EXPECT_EQ(b.Parent(), parent);
    EXPECT_TRUE(pool->data_Objects[1].item_List.empty()) << "each kind has its own list";

    b.SetRotation(math::Euler(30, 40, 50));  // knocked over while in play
    b.GetEntity().SetActive(false);
    Transform& again = Get({5, 1, 5}, 0);
    EXPECT_EQ(&again, &b);
    EXPECT_TRUE(b.GetEntity().ActiveSelf());
    EXPECT_EQ(b.Position(), Vector3(5, 1, 5));
    // The quaternion is written with w first, so this is the unrotated state. The tilt of 30, 40
    // and 50 degrees must be gone after reuse.
    EXPECT_LT(math::Angle(b.Rotation(), Quaternion(1, 0, 0, 0)), 0.01f);
    EXPECT_EQ(pool->data_Objects[0].item_List.size(), 3u);

    // The reuse of b made all three busy again, so this call has no free instance and adds a
    // fourth.
    Transform& d = Get({3, 0, 0}, 0);
    EXPECT_NE(&d, &a);
    EXPECT_NE(&d, &c);
    EXPECT_EQ(pool->data_Objects[0].item_List.size(), 4u) << "all busy again: a clone";
}

TEST_F(ObjectPoolTest, an_unknown_kind_or_one_without_template_places_nothing) {
    pool->data_Objects.push_back({});
    // With the empty record added there are indices 0 to 2. -1 and 3 lie just outside on either
    // side, while 2 exists but has no template to clone.
    for (int kind : {-1, 3, 2}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(pool->GetObject({0, 0, 0}, kind), nullptr);
    }
    EXPECT_EQ(parent->ChildCount(), 0);
}

struct ReturnCase {
    const char* name;
    float timeScale;
    float delay;  ///< seconds of game time
};

class ObjectReturn : public ObjectPoolTest, public ::testing::WithParamInterface<ReturnCase> {};

// The return waits in game time: at twice the speed it lands after half the real time; with
// time stopped it never lands. Checked a frame each side of the moment.
TEST_P(ObjectReturn, lands_after_its_delay_in_game_time) {
    const ReturnCase& c = GetParam();
    Transform& t = Get({0, 0, 0}, 1);
    // The scale is set before the return is requested, so the whole delay runs at the speed under
    // test.
    Time::SetTimeScale(c.timeScale);
    pool->ReturnPoolItem(t, c.delay);
    constexpr float kFrame = 1.f / 60.f;
    // Handled first because the frame count below divides by the scale.
    if (c.timeScale == 0) {
        RunFor(5);
        EXPECT_TRUE(t.GetEntity().ActiveSelf()) << "no game time passed";
        return;
    }
    // Real frames until the return lands: 1 s at scale 1 is 60 and at scale 2 is 30. The small
    // subtraction keeps a rounding error such as 60.00001 from becoming 61. A delay of 0 gives 0
    // frames.
    const int frames = int(std::ceil(c.delay / c.timeScale / kFrame - 1e-3f));
    // Runs to one frame before the moment, 59 or 29 here, and the two frames after it pass to one
    // beyond. With a delay of 0 there is no earlier frame to check, so that test is skipped.
    Frames(std::max(frames - 1, 0));
    if (frames > 1) {
        EXPECT_TRUE(t.GetEntity().ActiveSelf()) << "a frame early";
    }
    Frames(2);
    EXPECT_FALSE(t.GetEntity().ActiveSelf()) << "a frame late";
    EXPECT_EQ(pool->GetObject({0, 0, 0}, 1), &t) << "back in the pool";
}

INSTANTIATE_TEST_SUITE_P(Scales, ObjectReturn,
                         ::testing::Values(ReturnCase{"normal_time", 1, 1},
                                           ReturnCase{"double_speed", 2, 1},
                                           ReturnCase{"stopped_time", 0, 1},
                                           ReturnCase{"at_once", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolTest, the_objects_mode_places_the_chosen_object_and_reports_no_npc_spawn) {
    Entity& e = engine().ActiveScene().CreateEntity("PoolingManager");
    PoolingManager& pools = e.AddComponent<PoolingManager>();
    pools.SetStateSpawn(int(StateSpawn::objects));
    // Chooses the barrel. Index 0 would also be the result of a choice that was ignored, so 1
    // proves that the button passes it on.
    pools.id_data = 1;
    pools.Init({4, 0, 2});
    ASSERT_EQ(pool->data_Objects[1].item_List.size(), 1u);
    EXPECT_EQ(pool->data_Objects[1].item_List[0]->Position(), Vector3(4, 0, 2));
    EXPECT_TRUE(pool->data_Objects[0].item_List.empty());
    // The NPC modes send an event for each placement; the objects mode must leave the list empty.
    EXPECT_TRUE(sdk::Analytics::Service().EventNames().empty());

    pools.SetStateSpawn(int(StateSpawn::toolGun));
    pools.Init({4, 0, 2});
    EXPECT_EQ(pool->data_Objects[1].item_List.size(), 1u) << "the tool mode places nothing";

    // Without an object pool in the map the objects mode places nothing.
    engine().Destroy(pool->GetEntity());
    // Lets the destruction take effect before the spawn button is used again.
    Frames(1);
    pools.SetStateSpawn(int(StateSpawn::objects));
    pools.Init({0, 0, 0});
    // The parent is an entity of its own and outlives the pool. Its one child is the barrel from
    // the first spawn, so the last call added nothing.
    EXPECT_EQ(parent->ChildCount(), 1);
}

}  // namespace
