// Lights switched on and off by game code: flashes that fade in scaled time and switch
// themselves off, and the choice of the lights a frame draws within the shader's limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/LightSelection.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Makes lights in the active scene and looks them up in the render world's list, the same list the
// tests hand to SelectLights.
class Lights : public testing_support::EngineFixture {
  protected:
    Light& Make(Light::Type type, Vector3 at, const char* name = "light") {
        Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPosition(at);
        return e.AddComponent<Light>(type);
    }
    // Compares addresses, so it finds this very light and not one with equal settings.
    bool Listed(const Light& l) {
        const auto& all = engine().System<RenderWorld>().Lights();
        return std::find(all.begin(), all.end(), &l) != all.end();
    }
};

struct FadeCase {
    const char* name;
    float timeScale;
    // 0.51 s is 30.6 frames at normal speed and 15.3 at double speed, so the last lit frames are
    // 30 and 15. The odd length keeps the end off a frame boundary. A negative number marks the
    // paused case, which has no last frame.
    int lastFrameOn;  // frames of 1/60 s after the flash; fade 0.51 s of scaled time
};

// Runs the test once for each FadeCase, with the helpers of Lights at hand.
class FlashFade : public Lights, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FlashFade, DimsLinearlyInScaledTimeAndGivesNoLightOnceFadedUntilSwitchedOnAgain) {
    const FadeCase& c = GetParam();
    Light& flash = Make(Light::Type::Point, {0, 0, 0});
    // The light starts switched off, so Flash itself has to put it on the list.
    flash.SetEnabled(false);
    flash.flash = true;
    flash.intensity = 4.f;
    flash.fadeDuration = 0.51f;
    engine().Clock().timeScale = c.timeScale;
    flash.Flash();
    EXPECT_TRUE(Listed(flash));
    EXPECT_FLOAT_EQ(flash.CurrentIntensity(), 4.f);

    Frames(12);
    // At normal speed 12 frames are 0.2 s, which leaves 1 - 0.2 / 0.51 = 0.61 of the light; at
    // double speed 0.22 is left.
    const float expected = std::max(1.f - c.timeScale * 12.f / 60.f / 0.51f, 0.f);
    EXPECT_NEAR(flash.Fade(), expected, 1e-4f);
    EXPECT_NEAR(flash.CurrentIntensity(), 4.f * expected, 4e-4f);
    // The paused case must return here: its lastFrameOn of -1 would give a negative frame count
    // below.
    if (c.lastFrameOn < 0) {  // paused: it never fades
        Frames(600);
        EXPECT_TRUE(flash.Enabled());
        EXPECT_FLOAT_EQ(flash.Fade(), 1.f);
        return;
    }
    std::array<const Light*, 8> picked{};
    // 12 frames have already passed, so this stops exactly at lastFrameOn.
    Frames(c.lastFrameOn - 12);
    EXPECT_GT(flash.Fade(), 0.f) << "one frame before the end of the fade";
    EXPECT_EQ(SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked), 1);
    Frames(1);
    EXPECT_TRUE(flash.FadedOut()) << "one frame after";
    EXPECT_FLOAT_EQ(flash.CurrentIntensity(), 0.f);
    EXPECT_EQ(SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked), 0)
        << "drawn by no one";

    // Switched on again, it starts bright: by Flash, or as a pool replays its effect.
    flash.Flash();
    EXPECT_FLOAT_EQ(flash.CurrentIntensity(), 4.f);
    // Flash began the fade anew, so the full count is needed and not just the remainder.
    Frames(c.lastFrameOn + 1);
    EXPECT_TRUE(flash.FadedOut());
    // Switching the entity off and on restarts the faded light without a call to Flash.
    flash.GetEntity().SetActive(false);
    flash.GetEntity().SetActive(true);
    EXPECT_FLOAT_EQ(flash.CurrentIntensity(), 4.f);
    EXPECT_TRUE(Listed(flash));
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants such names
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(TimeScales, FlashFade,
                         ::testing::Values(FadeCase{"Paused", 0.f, -1},
                                           FadeCase{"NormalTime", 1.f, 30},
                                           FadeCase{"DoubleSpeed", 2.f, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lights, ASteadyLightStaysOnUntilGameCodeSwitchesItOff) {
    Light& lamp = Make(Light::Type::Point, {0, 0, 0});
    Frames(300);
    EXPECT_TRUE(lamp.Enabled());
    EXPECT_FLOAT_EQ(lamp.CurrentIntensity(), 1.f);
    lamp.SetEnabled(false);
    EXPECT_FALSE(Listed(lamp));
    lamp.SetEnabled(true);
    EXPECT_TRUE(Listed(lamp));

    // Flash on a light that is already on restarts its fade.
    lamp.fadeDuration = 1.f;
    // The half is counted from the moment the lamp was switched on again; counted from its
    // creation, more than 5 s would have passed and the 1 s fade would be over. The fade runs
    // without this test setting flash, so it hangs on fadeDuration.
    Frames(30);
    EXPECT_NEAR(lamp.Fade(), 0.5f, 1e-3f);
    lamp.Flash();
    EXPECT_FLOAT_EQ(lamp.Fade(), 1.f);
    lamp.intensity = -2.f;
    EXPECT_FLOAT_EQ(lamp.CurrentIntensity(), 0.f) << "never negative";
}

TEST_F(Lights, AFlashFarAwayIsPickedBeforeNearerSteadyLampsWithinTheLimit) {
    Light& sun = Make(Light::Type::Directional, {0, 50, 0}, "sun");
    std::vector<Light*> lamps;
    // The lamps are listed in the reverse of the expected order, so a selection that just took the
    // first entries would fail.
    for (int i = 0; i < 10; ++i)  // 1 m .. 10 m from the viewer, listed farthest first
        lamps.push_back(&Make(Light::Type::Point, {float(10 - i), 0, 0}, "lamp"));
    Light& flash = Make(Light::Type::Point, {0, 0, 60}, "flash");
    flash.flash = true;

    std::array<const Light*, 8> picked{};
    int n = SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked);
    // Twelve lights compete for eight slots: the sun, the flash and six of the ten lamps get in.
    ASSERT_EQ(n, 8);
    EXPECT_EQ(picked[0], &sun);
    EXPECT_EQ(picked[1], &flash);
    for (int i = 2; i < 8; ++i)  // the six nearest lamps, nearest first: 1 m, 2 m, ...
        EXPECT_FLOAT_EQ(picked[std::size_t(i)]->GetTransform().Position().x, float(i - 1));

    // Once it is off, the seventh lamp takes its place.
    flash.SetEnabled(false);
    // Without the flash the lamps move up to slots 1 to 7, so the last slot holds the one at 7 m.
    n = SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked);
    ASSERT_EQ(n, 8);
    EXPECT_FLOAT_EQ(picked[7]->GetTransform().Position().x, 7.f);
}

TEST_F(Lights, LightsThatGiveNothingAreLeftOutAndMoreFlashesThanSlotsKeepTheNearest) {
    // Both lights stand 1 m from the viewer, so distance cannot be why they are left out: one has
    // no intensity, the other no range.
    Light& dark = Make(Light::Type::Point, {1, 0, 0});
    dark.intensity = 0.f;
    Light& noRange = Make(Light::Type::Spot, {1, 0, 0});
    noRange.range = 0.f;
    std::array<const Light*, 4> picked{};
    EXPECT_EQ(SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked), 0);

    for (int i = 0; i < 6; ++i) {
        Light& f = Make(Light::Type::Point, {0, 0, float(6 - i)});  // 6 m .. 1 m away
        f.flash = true;
    }
    // Six flashes compete for four slots, and those at 1 to 4 m win. The two lights that give
    // nothing are still in the scene and must not take a slot.
    const int n = SelectLights(engine().System<RenderWorld>().Lights(), {0, 0, 0}, picked);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(picked[std::size_t(i)]->GetTransform().Position().z, float(i + 1));
}

}  // namespace
