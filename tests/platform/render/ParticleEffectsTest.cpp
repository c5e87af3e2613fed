// What smoke and sparks need of a particle system: bursts, drag, a cone of any width, sizes and
// colours over life in scaled time, emission over distance, draws of its own, and replays that
// allocate nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "HeapCount.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ParticleEffects : public testing_support::EngineFixture {
  protected:
    // A system that emits only what a test asks for, each particle living long.
    ParticleSystem& Make() {
        Entity& e = engine().ActiveScene().CreateEntity("fx");
        auto& ps = e.AddComponent<ParticleSystem>();
        ps.Stop();
        ps.emissionRate = 0.f;
        ps.startLifetime = 100.f;
        ps.fadeOut = false;
        return ps;
    }
};

struct BurstCase {
    const char* name;
    bool looping;
    float timeScale;
    int framesAndCounts[4][2];  // after so many frames of 1/60 s (cumulative), so many particles
};

class Bursts : public ParticleEffects, public ::testing::WithParamInterface<BurstCase> {};

// Bursts of 5 at the start and 3 half way through a 1 s cycle.
TEST_P(Bursts, GoOffAtTheirTimesOfEachCycle) {
    const BurstCase& c = GetParam();
    ParticleSystem& ps = Make();
    ps.duration = 1.f;
    ps.looping = c.looping;
    ps.shapeAngle = 0.f;
    ps.bursts = {{0.f, 5}, {0.5f, 3}};
    engine().Clock().timeScale = c.timeScale;
    ps.Play();
    // Turned after Play in the same frame, as a pool's caller turns what it took.
    ps.GetTransform().SetEulerAngles({-90, 0, 0});
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5) << "the first burst goes off at the step after Play";
    EXPECT_NEAR(ps.Particles().front().velocity.y, ps.startSpeed, 1e-3f) << "the way it faces then";
    int done = 1;
    for (const auto& [frames, count] : c.framesAndCounts) {
        if (frames == 0) break;
        Frames(frames - done);
        done = frames;
        EXPECT_EQ(ps.ParticleCount(), count) << "after " << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, Bursts,
    ::testing::Values(
        // One frame each side of the middle burst, then past the end of the cycle.
        BurstCase{"OnceAtNormalTime", false, 1.f, {{29, 5}, {31, 8}, {120, 8}}},
        // Cycles restart at 1 s and 2 s: 5 + 3 each.
        BurstCase{"LoopingAtNormalTime", true, 1.f, {{59, 8}, {61, 13}, {91, 16}, {121, 21}}},
        BurstCase{"LoopingAtDoubleSpeed", true, 2.f, {{14, 5}, {16, 8}, {31, 13}, {61, 21}}},
        BurstCase{"Paused", true, 0.f, {{600, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CurveCase {
    const char* name;
    float timeScale;
    float lifeAfterQuarterSecond;  // fraction of a 1 s life after 15 frames
};

class Curves : public ParticleEffects, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(Curves, SizeColourAndAlphaFollowTheLifeInScaledTime) {
    const CurveCase& c = GetParam();
    ParticleSystem& ps = Make();
    ps.startLifetime = 1.f;
    ps.startSize = 0.2f;
    ps.startColor = {1, 1, 1, 0.8f};
    ps.sizeOverLifetime = FloatCurve::Linear(1.f, 3.f);
    ps.colorOverLifetime = {
        {0.f, {1, 0.5f, 0, 1}}, {0.5f, {0.2f, 0.2f, 0.2f, 1}}, {1.f, {0.2f, 0.2f, 0.2f, 0}}};
    ps.fadeOut = true;  // and alpha falls with the life on top
    engine().Clock().timeScale = c.timeScale;
    ps.Emit(1);
    Frames(15);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const ParticleSystem::Particle& p = ps.Particles().front();
    const float t = c.lifeAfterQuarterSecond;
    EXPECT_NEAR(p.size, 0.2f * (1.f + 2.f * t), 1e-4f);
    // Up to half the life: from (1, 0.5, 0) to grey; alpha 0.8 times the curve times the fade.
    const float u = std::min(t / 0.5f, 1.f);
    EXPECT_NEAR(p.color.r, 1.f + (0.2f - 1.f) * u, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.5f + (0.2f - 0.5f) * u, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.2f * u, 1e-4f);
    const float curveAlpha = t <= 0.5f ? 1.f : 1.f - (t - 0.5f) / 0.5f;
    EXPECT_NEAR(p.color.a, 0.8f * curveAlpha * (1.f - t), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Curves,
                         ::testing::Values(CurveCase{"Paused", 0.f, 0.f},
                                           CurveCase{"NormalTime", 1.f, 0.25f},
                                           CurveCase{"DoubleSpeed", 2.f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEffects, DragSlowsAParticleByTheExponentialOfDragTimesTime) {
    ParticleSystem& ps = Make();
    ps.shapeAngle = 0.f;
    ps.startSpeed = 10.f;
    ps.drag = 2.f;
    ps.Emit(1);
    Frames(60);
    EXPECT_NEAR(glm::length(ps.Particles().front().velocity), 10.f * std::exp(-2.f), 1e-3f);
}

TEST_F(ParticleEffects, DirectionsFillTheConeAndSpeedsAndLivesTheirSpread) {
    struct Case {
        float angle;
        float minCos;  // cos of the angle: nothing outside
        bool someBackwards;
    };
    const Case cases[] = {{30.f, std::cos(30.f * math::kDeg2Rad), false}, {180.f, -1.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ParticleSystem& ps = Make();
        ps.GetTransform().SetEulerAngles({0, 90, 0});  // forward +x
        ps.maxParticles = 400;
        ps.shapeAngle = c.angle;
        ps.startSpeed = 4.f;
        ps.speedSpread = 0.25f;
        ps.startLifetime = 2.f;
        ps.lifetimeSpread = 0.5f;
        ps.Emit(400);
        float lowestCos = 1.f, minSpeed = 100.f, maxSpeed = 0.f, minLife = 100.f, maxLife = 0.f;
        for (const auto& p : ps.Particles()) {
            const float speed = glm::length(p.velocity);
            lowestCos = std::min(lowestCos, p.velocity.x / speed);
            minSpeed = std::min(minSpeed, speed);
            maxSpeed = std::max(maxSpeed, speed);
            minLife = std::min(minLife, p.lifetime);
            maxLife = std::max(maxLife, p.lifetime);
        }
        EXPECT_GE(lowestCos, c.minCos - 1e-4f);
        EXPECT_LT(lowestCos, c.someBackwards ? -0.9f : c.minCos + 0.02f) << "the cone is filled";
        EXPECT_GE(minSpeed, 3.f - 1e-4f);
        EXPECT_LE(maxSpeed, 5.f + 1e-4f);
        EXPECT_LT(minSpeed, 3.2f);
        EXPECT_GT(maxSpeed, 4.8f);
        EXPECT_GE(minLife, 1.f - 1e-4f);
        EXPECT_LE(maxLife, 3.f + 1e-4f);
        ps.GetEntity().SetActive(false);
    }
}

TEST_F(ParticleEffects, AMovingEmitterLeavesParticlesPerMetreAlongItsPath) {
    ParticleSystem& ps = Make();
    ps.emissionPerMetre = 5.f;
    ps.startSpeed = 0.f;
    ps.Play();
    for (int i = 0; i < 40; ++i) {  // 4 m in 40 frames
        ps.GetTransform().SetPosition({0.1f * float(i + 1), 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);
    EXPECT_GT(ps.Particles().back().position.x, 3.5f);
    EXPECT_LT(ps.Particles().front().position.x, 0.5f) << "the first ones stay behind";
}

TEST_F(ParticleEffects, EmittingLeavesTheGamesRandomDrawsAlone) {
    RandomGenerator copy = engine().Rng();
    ParticleSystem& ps = Make();
    ps.shapeRadius = 1.f;
    ps.speedSpread = 0.5f;
    ps.Emit(50);
    Frames(5);
    EXPECT_EQ(engine().Rng().NextU32(), copy.NextU32());
}

TEST_F(ParticleEffects, ReplayingAPooledBurstAllocatesNothingAfterWarmUp) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Entity& e = engine().ActiveScene().CreateEntity("explosion");
    auto& ps = e.AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.3f;
    ps.startLifetime = 0.4f;
    ps.lifetimeSpread = 0.3f;
    ps.emissionRate = 100.f;
    ps.maxParticles = 120;
    ps.bursts = {{0.f, 60}, {0.1f, 30}};
    ps.shapeAngle = 180.f;
    ps.drag = 1.f;
    ps.sizeOverLifetime = FloatCurve::Linear(0.5f, 2.f);
    auto replay = [&] {
        e.SetActive(false);
        e.GetTransform().SetPosition({1, 0, 0});
        e.SetActive(true);
        Frames(50);
    };
    replay();
    EXPECT_FALSE(ps.IsAlive()) << "each replay runs to its end";
    const auto before = testing_support::HeapAllocations();
    for (int i = 0; i < 20; ++i) replay();
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
}

}  // namespace
