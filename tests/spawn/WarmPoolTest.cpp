// A pool the scene fills ahead: its instances wait asleep under the kind's parent, are set up
// on the pool's start without showing, and are then handed out without a single allocation,
// so that a heavy fight that stays within them clones nothing.
#include <gtest/gtest.h>

#include <memory>

#include "HeapCount.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "spawn/Pooling_Warm.h"
#include "spawn/ReturnObjectPool.h"
#include "support/EngineFixture.h"

namespace {

using platform::Entity;

// An effect as the map's are: particles and a timer that hands it back.
std::shared_ptr<const platform::Template> Splash() {
    return std::make_shared<platform::Template>("Splash", [](Entity& root) {
        root.AddComponent<platform::ParticleSystem>().maxParticles = 64;
        root.AddComponent<ReturnObjectPool>().timeDelay = 0.5f;
    });
}

class WarmPoolTest : public testing_support::EngineFixture {
  protected:
    static constexpr int kWarm = 6;
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& s = engine().ActiveScene();
        fx = &s.CreateEntity("Pools").AddComponent<Pooling_FX>();
        parent = &s.CreateEntity("Blood").GetTransform();
        fx->data_Fx_blood = {Splash(), {}, parent};
        pool::Warm(fx->data_Fx_blood._fx, fx->data_Fx_blood.fx_List, parent, kWarm);
    }
    int Out() const {
        int n = 0;
        for (const auto& t : fx->data_Fx_blood.fx_List) n += t->GetEntity().ActiveSelf() ? 1 : 0;
        return n;
    }
    Pooling_FX* fx = nullptr;
    platform::Transform* parent = nullptr;
};

TEST_F(WarmPoolTest, warm_instances_wait_asleep_under_the_parent_and_show_nothing_on_start) {
    ASSERT_EQ(fx->data_Fx_blood.fx_List.size(), std::size_t(kWarm));
    Frames(2);
    EXPECT_EQ(Out(), 0) << "setting them up leaves them free";
    const auto& third = fx->data_Fx_blood.fx_List[2];
    EXPECT_EQ(third->Parent(), parent);
    EXPECT_EQ(third->GetEntity().GetComponent<platform::ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(WarmPoolTest, handing_out_the_warm_instances_allocates_nothing_and_only_a_clone_does) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    // As many of the same effect out and back from a pool nobody warmed, so that the engine's
    // own lists have held that many once, as they have in any fight.
    fx->data_Fx_Concrete = {Splash(), {}, parent};
    for (int i = 0; i < kWarm; ++i) fx->GetFXConcrete({0, 0, float(i)});
    RunFor(1);
    ASSERT_EQ(Out(), 0);
    const std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < kWarm; ++i) ASSERT_NE(fx->GetFXBlood({float(i), 0, 0}), nullptr);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_EQ(Out(), kWarm);
    const std::uint64_t full = testing_support::HeapAllocations();
    fx->GetFXBlood({9, 0, 0});
    EXPECT_GT(testing_support::HeapAllocations() - full, 0u) << "past the warm ones it clones";
    EXPECT_EQ(fx->data_Fx_blood.fx_List.size(), std::size_t(kWarm + 1));
}

TEST_F(WarmPoolTest, a_warm_list_already_that_full_gains_nothing_and_no_template_warms_nothing) {
    pool::Warm(fx->data_Fx_blood._fx, fx->data_Fx_blood.fx_List, parent, 3);
    EXPECT_EQ(fx->data_Fx_blood.fx_List.size(), std::size_t(kWarm));
    Data_Fx empty;
    pool::Warm(empty._fx, empty.fx_List, parent, 4);
    EXPECT_TRUE(empty.fx_List.empty());
}

}  // namespace
