/*
 * Steps an engine frame by frame to check how particles are born, age, move and expire, then
 * covers line points, the fog factor and render settings per scene. The particle tests take a
 * system from one helper, set its fields, start it with Emit for an exact number or Play for a
 * rate, and let Frames advance the clock before reading the particles back. Expected counts and
 * positions are worked out from frames times step length, so changing one means changing the
 * other.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Particles : public testing_support::EngineFixture {
  protected:
    // The flag is written after AddComponent returns, so it cannot undo anything the component did
    // while it was being added. Stop covers that, and a test then sees just the particles it asks
    // for.
    ParticleSystem& Make(bool playOnAwake = false) {
        Entity& e = engine().ActiveScene().CreateEntity("fx");
        auto& ps = e.AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        if (!playOnAwake) ps.Stop();
        return ps;
    }
};

TEST_F(Particles, EmittedParticlesLiveTheirLifetimeThenExpire) {
    ParticleSystem& ps = Make();
    ps.startLifetime = 0.5f;
    ps.Emit(7);
    EXPECT_EQ(ps.ParticleCount(), 7);
    EXPECT_FALSE(ps.IsPlaying());
    // The two checks sit either side of frame 30, where 30/60 s equals the lifetime and rounding
    // would decide the outcome.
    Frames(27, 1.f / 60.f);  // 0.45 s
    EXPECT_EQ(ps.ParticleCount(), 7);
    Frames(4, 1.f / 60.f);  // 0.5166 s
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(Particles, ExpiringParticlesLeaveTheRestInOrderAndShaded) {
    ParticleSystem& ps = Make();
    ps.sizeOverLifetime = FloatCurve::Linear(1.f, 3.f);
    ps.fadeOut = false;
    // Long and short lives interleaved; the start size tells them apart.
    for (int i = 1; i <= 5; ++i) {
        // Odd numbers live 1 s and even ones 0.1 s, so 2 and 4 expire from between the others.
        ps.startLifetime = i % 2 ? 1.f : 0.1f;
        ps.startSize = float(i);
        ps.Emit(1);
    }
    Frames(12, 1.f / 60.f);  // 0.2 s: the short ones are gone
    ASSERT_EQ(ps.ParticleCount(), 3);
    // Filling each gap with the last particle would give 1, 5, 3 here, so this order rules that
    // out.
    const float expected[] = {1.f, 3.f, 5.f};
    for (int i = 0; i < 3; ++i) {
        const ParticleSystem::Particle& p = ps.Particles()[std::size_t(i)];
        EXPECT_EQ(p.startSize, expected[i]);
        EXPECT_NEAR(p.age, 0.2f, 1e-4f);
        // At a fifth of its life the curve gives 1 + (3 - 1) * 0.2 = 1.4, so the sizes are 1.4,
        // 4.2 and 7.
        EXPECT_NEAR(p.size, expected[i] * 1.4f, 1e-3f);
    }
}

TEST_F(Particles, EmitStopsAtMaxParticles) {
    ParticleSystem& ps = Make();
    ps.maxParticles = 5;
    ps.Emit(3);
    // Asks for 3 with room for 2: the request is cut to what fits, not refused.
    ps.Emit(3);
    EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST_F(Particles, PlayingEmitsAtTheRateAndMovesAlongForwardUnderGravity) {
    ParticleSystem& ps = Make();
    ps.GetTransform().SetPosition({0, 10, 0});
    ps.GetTransform().SetEulerAngles({0, 90, 0});  // forward is +x
    ps.emissionRate = 20.f;
    ps.shapeAngle = 0.f;
    ps.startSpeed = 2.f;
    ps.gravityModifier = 1.f;
    ps.startLifetime = 100.f;
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    Frames(60, 1.f / 60.f);
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);

    ps.Stop();
    int count = ps.ParticleCount();
    // A copy, because the frames that follow change the stored particle.
    const ParticleSystem::Particle first = ps.Particles().front();
    Frames(30, 1.f / 60.f);
    EXPECT_EQ(ps.ParticleCount(), count) << "stopped systems emit nothing more";
    const ParticleSystem::Particle& later = ps.Particles().front();
    // Half a second of flight: x grows by speed * t, y falls by about g t^2 / 2 (explicit Euler
    // overshoots by g dt t / 2).
    EXPECT_NEAR(later.position.x - first.position.x, 1.f, 1e-3f);
    float fall = first.position.y - later.position.y;
    float dv = -first.velocity.y;
    // The first term is the fall from the speed already gained, the second g t^2 / 2 with t = 0.5.
    // Stepping at 1/60 s overshoots by about 9.81 / 60 * 0.5 / 2 = 0.04, inside the 0.06 allowed.
    EXPECT_NEAR(fall, dv * 0.5f + 9.81f * 0.125f, 0.06f);
    EXPECT_NEAR(later.position.z, 0.f, 1e-4f);

    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(Particles, ScaledTimeDrivesTheSimulation) {
    ParticleSystem& ps = Make();
    ps.startLifetime = 0.2f;
    ps.Emit(1);
    engine().Clock().timeScale = 0.f;
    Frames(60);
    EXPECT_EQ(ps.ParticleCount(), 1) << "paused game, frozen particles";
    engine().Clock().timeScale = 1.f;
    Frames(15);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(Particles, OneShotCycleStopsPlayingAfterItsLastParticleDies) {
    ParticleSystem& ps = Make();
    ps.looping = false;
    ps.duration = 1.f;
    ps.emissionRate = 10.f;
    ps.startLifetime = 0.5f;
    ps.Play();
    Frames(60, 1.f / 60.f);
    EXPECT_TRUE(ps.IsPlaying()) << "particles of the cycle still alive";
    int peak = ps.ParticleCount();
    // At 10 per second and 0.5 s of life about 5 are alive at once; one either way depends on how
    // births fall on frames.
    EXPECT_GE(peak, 4);
    EXPECT_LE(peak, 6);
    Frames(40, 1.f / 60.f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, ReenablingAPlayOnAwakeSystemRestartsIt) {
    ParticleSystem& ps = Make(true);
    EXPECT_TRUE(ps.IsPlaying());
    ps.looping = false;
    ps.duration = 0.1f;
    ps.emissionRate = 0.f;
    Frames(20);
    EXPECT_FALSE(ps.IsPlaying());
    ps.GetEntity().SetActive(false);
    Frames(5);
    ps.GetEntity().SetActive(true);
    // Checked before another frame runs, so the restart has to happen within SetActive.
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FLOAT_EQ(ps.Time(), 0.f);
}

TEST_F(Particles, InactiveSystemsAreNotSimulated) {
    ParticleSystem& ps = Make();
    ps.startLifetime = 0.1f;
    ps.Emit(2);
    ps.GetEntity().SetActive(false);
    Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 2);
}

class Lines : public testing_support::EngineFixture {};

TEST_F(Lines, PointsResizeAndFollowTheTransformInLocalSpace) {
    auto& line = engine().ActiveScene().CreateEntity("beam").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(2, {0, 0, 2});
    // Index 5 is past the end: the write neither grows the line nor fails, and reading it gives
    // the zero vector.
    line.SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 0, 2));
    EXPECT_EQ(line.GetPosition(5), Vector3(0));
    line.GetTransform().SetPosition({1, 0, 0});
    EXPECT_EQ(line.WorldPositions()[2], Vector3(0, 0, 2));
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPositions()[2], Vector3(1, 0, 2));
    line.SetPositionCount(1);
    EXPECT_EQ(line.PositionCount(), 1);
}

struct FogCase {
    const char* name;
    SceneRenderSettings::FogMode mode;
    float distance, expected;
};

TEST(Fog, FactorPerMode) {
    // Linear fog keeps (110 - 60) / (110 - 10) = 0.5 at 60 m. At 10 m density times distance is 1,
    // so both exponential modes agree; the 5 m case tells them apart, since the plain one would
    // give e^-0.5, about 0.61.
    const FogCase cases[] = {
        {"linear before the start keeps the colour", SceneRenderSettings::FogMode::Linear, 5.f,
         1.f},
        {"linear halfway", SceneRenderSettings::FogMode::Linear, 60.f, 0.5f},
        {"linear past the end is all fog", SceneRenderSettings::FogMode::Linear, 500.f, 0.f},
        {"exponential: e^-(0.1*10)", SceneRenderSettings::FogMode::Exponential, 10.f, 0.36787944f},
        {"exponential squared: e^-(0.1*10)^2", SceneRenderSettings::FogMode::ExponentialSquared,
         10.f, 0.36787944f},
        {"exponential squared at 5 m: e^-0.25", SceneRenderSettings::FogMode::ExponentialSquared,
         5.f, 0.77880078f},
    };
    for (const FogCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRenderSettings s;
        s.fog = true;
        s.fogMode = c.mode;
        s.fogStartDistance = 10.f;
        s.fogEndDistance = 110.f;
        s.fogDensity = 0.1f;
        EXPECT_NEAR(s.FogFactor(c.distance), c.expected, 1e-5f);
        s.fog = false;
        EXPECT_EQ(s.FogFactor(c.distance), 1.f);
    }
}

class Settings : public testing_support::EngineFixture {};

TEST_F(Settings, EachSceneStartsWithDefaultsAndKeepsWhatItsBuilderSet) {
    engine().RegisterScene("Foggy", [](Scene& s) {
        RenderSettings::Of(s).fog = true;
        RenderSettings::Of(s).ambientLight = Color::Red();
    });
    // Its builder sets nothing, so settings carried over from Foggy would show up here.
    engine().RegisterScene("Clear", [](Scene&) {});
    engine().LoadSceneNow("Foggy");
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::AmbientLight(), Color::Red());
    engine().LoadSceneNow("Clear");
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::AmbientLight(), SceneRenderSettings().ambientLight);
    engine().LoadSceneNow("Foggy");
    EXPECT_TRUE(RenderSettings::Fog());
}

}  // namespace
