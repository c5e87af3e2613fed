// The engine's account of where a frame's time went: the game's hooks and routines on one
// side, each system on its own.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Spends at least ms milliseconds of the steady clock, which the engine times with.
void Spend(double ms) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

struct SlowSystem : EngineSystem {
    explicit SlowSystem(Engine&) {}
    double postUpdateMs = 0;
    void PostUpdate() override { Spend(postUpdateMs); }
};

struct SlowComponent : Component {
    double updateMs = 0;
    void Update() override { Spend(updateMs); }
};

class FrameTimings : public testing_support::EngineFixture {};

TEST_F(FrameTimings, EachPartIsChargedToItsOwnAccountForTheLastWholeFrame) {
    SlowSystem& system = engine().System<SlowSystem>();
    SlowComponent& component =
        engine().ActiveScene().CreateEntity("slow").AddComponent<SlowComponent>();
    system.postUpdateMs = 3;
    component.updateMs = 0;
    Frames(1);
    EXPECT_GE(engine().SystemMilliseconds<SlowSystem>(), 3);
    EXPECT_LT(engine().LastFrameTimings().game, 3) << "the system's time is not the game's";

    system.postUpdateMs = 0;
    component.updateMs = 4;
    Frames(1);
    const platform::FrameTimings& t = engine().LastFrameTimings();
    EXPECT_GE(t.game, 4);
    EXPECT_LT(engine().SystemMilliseconds<SlowSystem>(), 4) << "only the last frame counts";
    EXPECT_GE(t.frame, t.game + engine().SystemMilliseconds<SlowSystem>());

    engine().SetDrawMilliseconds(7.5);
    Frames(1);
    EXPECT_EQ(engine().LastFrameTimings().draw, 7.5);
    struct Absent : EngineSystem {};
    EXPECT_EQ(engine().SystemMilliseconds<Absent>(), 0);
}

}  // namespace
