#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/DemoScenes.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class EffectsDemo : public testing_support::EngineFixture {};

// Two rounds of every look in turn, in order, the bullets marking the wall and the explosion
// the floor, the flash lighting for a moment, and nothing logging an error on the way.
TEST_F(EffectsDemo, PlaysEveryLookInTurnRoundAfterRound) {
    content::RegisterEffectsDemo(engine());
    ASSERT_TRUE(engine().LoadSceneNow("demo/effects"));
    const RenderWorld& world = engine().System<RenderWorld>();
    auto flashes = [&] {
        int n = 0;
        for (const Light* l : world.Lights()) n += l->flash && l->CurrentIntensity() > 0.f;
        return n;
    };
    RunFor(0.05f);
    EXPECT_EQ(flashes(), 1) << "the first shot";
    RunFor(4.95f);
    EXPECT_EQ(world.Decals().LiveCount(), 6) << "a hole for each bullet";
    RunFor(0.1f);
    EXPECT_EQ(flashes(), 1) << "the explosion";
    EXPECT_EQ(world.Decals().LiveCount(), 7) << "and its scorch";
    RunFor(7.f + 12.f);

    std::vector<std::string> shown;
    for (const std::string& m : log_->Messages(LogLevel::Info))
        if (m.rfind("demo/effects: ", 0) == 0) shown.push_back(m.substr(14));
    const std::vector<std::string> round = {"MUZZLE FLASH", "BULLET IMPACTS ON CONCRETE",
                                            "BLOOD HIT",    "EXPLOSION",
                                            "REMOVAL",      "ROCKET TRAIL"};
    ASSERT_EQ(shown.size(), 2 * round.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], round[i % round.size()]);
}

}  // namespace
