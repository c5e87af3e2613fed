// A pooled instance that hands itself back: its timer runs in game time from each activation,
// and an early deactivation drops it, so a reuse lasts a whole delay again.
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "spawn/ReturnObjectPool.h"
#include "support/EngineFixture.h"

namespace {

class ReturnObjectPoolTest : public testing_support::EngineFixture {
  protected:
    // Replaces body with the new instance's rigidbody. Gravity is off so that falling does not
    // change a velocity a test sets.
    platform::Entity& Pooled(float delay) {
        auto& e = engine().ActiveScene().CreateEntity("Pooled");
        e.AddComponent<platform::SphereCollider>();
        body = &e.AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        e.AddComponent<ReturnObjectPool>().timeDelay = delay;
        return e;
    }
    platform::Rigidbody* body = nullptr;
};

struct ScaleCase {
    float timeScale;
    // 1 divided by timeScale: at scale 2, a second of game time takes 0.5 s of real time.
    float realSecondsToReturn;  // 1 s of game time
};

TEST_F(ReturnObjectPoolTest, goes_back_after_its_delay_of_game_time_with_its_body_stopped) {
    for (const ScaleCase c : {ScaleCase{1.f, 1.f}, ScaleCase{2.f, 0.5f}}) {
        SCOPED_TRACE(c.timeScale);
        platform::Time::SetTimeScale(c.timeScale);
        auto& e = Pooled(1.f);
        Frames(1);
        // A body already at rest would pass the zero check below even if the return did not stop
        // it.
        body->SetVelocity({0, 0, 5});
        RunFor(c.realSecondsToReturn - 3.f / 60.f);
        EXPECT_TRUE(e.ActiveSelf()) << "a frame early";
        // The two runs add up to the whole delay on top of the first frame, so the timer has that
        // frame to spare.
        RunFor(3.f / 60.f);
        EXPECT_FALSE(e.ActiveSelf());
        EXPECT_EQ(body->Velocity(), platform::Vector3(0));
    }
    platform::Time::SetTimeScale(0.f);
    auto& frozen = Pooled(1.f);
    RunFor(3.f);
    EXPECT_TRUE(frozen.ActiveSelf()) << "no game time passes while paused";
    platform::Time::SetTimeScale(1.f);
}

TEST_F(ReturnObjectPoolTest, an_instance_deactivated_early_and_reused_lasts_a_whole_delay_again) {
    auto& e = Pooled(1.f);
    RunFor(0.75f);
    e.SetActive(false);
    Frames(1);
    e.SetActive(true);
    // A timer left from the first activation had 0.25 s to go, so it would fire within this half
    // second.
    RunFor(0.5f);
    EXPECT_TRUE(e.ActiveSelf()) << "the first activation's timer was dropped";
    // Now 1.05 s into the reuse, just past the new delay.
    RunFor(0.55f);
    EXPECT_FALSE(e.ActiveSelf());
}

}  // namespace
