// The effect looks as the pools use them: placed, switched on, then turned. Each bursts the way
// it was turned, lights and marks what it should, and replays without allocating.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HeapCount.h"
#include "content/templates/EffectLooks.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace looks = content::templates;

namespace {

// Shared ground for the tests: a small scene of two static boxes, plus helpers that treat an
// effect as a pool does. Make builds it once and leaves it off, Play switches it on, and Frames
// then lets it act.
class EffectLooks : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A floor whose top is at y = 0 and a wall whose face, towards -z, is at z = 2.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // A box is given by its centre, so the face lies half a depth nearer: 2.25 - 0.25 = 2. The
        // floor's top works out the same way: -0.5 + 0.5 = 0.
        Box("Wall", {0, 2, 2.25f}, {10, 4, 0.5f});
    }
    // The size goes into the entity's scale and the collider keeps its defaults. No Rigidbody is
    // added, so the box counts as static geometry until a caller adds one, as the bullet hole test
    // does to its crate.
    Entity& Box(const char* name, Vector3 at, Vector3 size) {
        Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPosition(at);
        e.GetTransform().SetLocalScale(size);
        e.AddComponent<BoxCollider>();
        return e;
    }
    Entity& Make(std::function<void(Entity&)> look) {
        Entity& e = Instantiate(Template("fx", std::move(look)));
        // Left off, so that the first Play is a real change from off to on.
        e.SetActive(false);
        return e;
    }
    // As a pool hands it out.
    static void Play(Entity& e, Vector3 at, Quaternion turn) {
        // An effect still on from its last round would see no change in SetActive(true), so it
        // goes off first.
        e.SetActive(false);
        e.GetTransform().SetPosition(at);
        e.SetActive(true);
        // The turn comes after the switch, so a look that burst inside SetActive would use the
        // rotation of its last round. Callers run at least one frame after Play before they look
        // at the result.
        e.GetTransform().SetRotation(turn);
    }
    const DecalList& Decals() { return engine().System<RenderWorld>().Decals(); }
    static int Particles(Entity& e) {
        int n = 0;
        for (auto* ps : e.GetComponentsInChildren<ParticleSystem>()) n += ps->ParticleCount();
        return n;
    }
};

struct LookCase {
    const char* name;
    std::function<void(Entity&)> build;
    bool bursts;  // particles at the frame it is played
};

class EveryLook : public EffectLooks, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EveryLook, PlaysAgainEachTimeItIsSwitchedOnAndAllocatesNothingOnceWarm) {
    const LookCase& c = GetParam();
    // One entity serves all the rounds, so what it allocates while warming up is there for the
    // counted ones.
    Entity& fx = Make(c.build);
    const Quaternion up = math::LookRotation(math::kUp);
    // A round is 91 frames, about a second and a half at 60 frames a second. The particle check is
    // optional because it would spoil the allocation count.
    auto round = [&](bool look) {
        Play(fx, {0, 1, 0}, up);
        Frames(1);
        if (look && c.bursts) {
            EXPECT_GT(Particles(fx), 0);  // counting them allocates
        }
        Frames(90);
    };
    // Two rounds checked for particles, which also warm the effect up: whatever it allocates on
    // first use must be done before the count starts.
    round(true);
    round(true);
    // Without a counting heap the difference below would say nothing, so the test ends with the
    // replay checks.
    if (!testing_support::kCountsAllocations) return;
    const auto before = testing_support::HeapAllocations();
    for (int i = 0; i < 10; ++i) round(false);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, EveryLook,
    ::testing::Values(LookCase{"MuzzleFlash", [](Entity& e) { looks::MuzzleFlashLook(e); }, true},
                      LookCase{"ConcreteImpact", looks::ConcreteImpactLook, true},
                      LookCase{"BloodHit", [](Entity& e) { looks::BloodHitLook(e); }, true},
                      LookCase{"Explosion", [](Entity& e) { looks::ExplosionLook(e); }, true},
                      LookCase{"RemovalPuff",
                               [](Entity& e) { looks::RemovalPuffLook(e, Color::Green()); }, true},
                      LookCase{"RocketTrail", looks::RocketTrailLook, true},
                      LookCase{"Tracer", [](Entity& e) { looks::TracerLook(e); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectLooks, AnImpactBurstsOutOfTheSurfaceItWasTurnedToAfterBeingSwitchedOn) {
    Entity& fx = Make(looks::ConcreteImpactLook);
    Play(fx, {0, 1, 2}, math::LookRotation(math::kBack));  // out of the wall
    Frames(1);
    // Adding the comparison counts 1 for a particle flying towards -z and 0 for the others.
    int towardsUs = 0, total = 0;
    for (auto* ps : fx.GetComponentsInChildren<ParticleSystem>())
        for (const auto& p : ps->Particles()) {
            ++total;
            towardsUs += p.velocity.z < 0.f;
        }
    // With no particles the next check would pass as 0 == 0.
    ASSERT_GT(total, 0);
    EXPECT_EQ(towardsUs, total);
}

TEST_F(EffectLooks, ABulletHoleIsLaidOnlyOnStaticGeometryWithinReach) {
    // The crate's near face is at z = 1.5 - 0.5 = 1, just where the moving body case below strikes
    // it.
    Entity& crate = Box("Crate", {-3, 0.5f, 1.5f}, {1, 1, 1});
    crate.AddComponent<Rigidbody>();
    struct Case {
        const char* name;
        Vector3 at;
        Vector3 normal;
        bool marked;
    };
    // The point in the air is 2 units in front of the wall and 1.5 above the floor, which must be
    // out of reach. The one inside the wall is 0.001 too deep and must still find the face.
    const Case cases[] = {
        {"on the wall", {1, 1.5f, 2}, {0, 0, -1}, true},
        {"a hair inside the wall", {1, 1.5f, 2.001f}, {0, 0, -1}, true},
        {"on the floor", {1, 0, 0}, {0, 1, 0}, true},
        {"on a body that moves", {-3, 0.5f, 1}, {0, 0, -1}, false},
        {"in the air", {1, 1.5f, 0}, {0, 0, -1}, false},
    };
    Entity& fx = Make(looks::ConcreteImpactLook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks outlive the effect's round, so the list is emptied for the count to be this case's
        // alone.
        engine().System<RenderWorld>().Decals().Clear();
        Play(fx, c.at, math::LookRotation(c.normal));
        Frames(1);
        ASSERT_EQ(Decals().LiveCount(), c.marked ? 1 : 0);
        if (!c.marked) continue;
        for (const auto& d : Decals().Slots()) {
            // Slots also holds places with no mark in them, whose position and normal mean nothing
            // here.
            if (!d.live) continue;
            EXPECT_NEAR(glm::dot(d.normal, c.normal), 1.f, 1e-4f);
            // The offset along the normal is the mark's height over the struck point. For the hit
            // at z = 2.001 a mark on the face at z = 2 gives 0.001, within the 0.002 allowed.
            EXPECT_NEAR(glm::dot(d.position - c.at, c.normal), 0.f, 2e-3f) << "on the surface";
        }
    }
}

TEST_F(EffectLooks, AnExplosionScorchesTheGroundBelowAndItsFlashFadesWithinSixTenths) {
    Entity& fx = Make([](Entity& e) { looks::ExplosionLook(e, 3.f); });
    Play(fx, {0, 1.2f, 0}, math::Identity());
    Frames(1);
    ASSERT_EQ(Decals().LiveCount(), 1);
    for (const auto& d : Decals().Slots())
        if (d.live) {
            // The mark must lie on the floor's top, not at the 1.2 where the explosion was placed.
            EXPECT_NEAR(d.position.y, 0.f, 1e-3f);
        }
    Light* flash = fx.GetComponentInChildren<Light>();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->flash);
    EXPECT_GT(flash->CurrentIntensity(), 0.9f * flash->intensity);
    // With the frame already run this makes 35, and 35 / 60 = 0.583 s. The two after it make 37,
    // or 0.617 s, so the checks stand on either side of 0.6 s.
    Frames(34);  // 0.58 s
    EXPECT_GT(flash->CurrentIntensity(), 0.f);
    Frames(2);  // 0.61 s
    EXPECT_FLOAT_EQ(flash->CurrentIntensity(), 0.f);
}

TEST_F(EffectLooks, AMuzzleFlashFiresOnEmitAsAWeaponsMuzzleDoes) {
    // Made without Make and Play: the entity stays on throughout, so only Emit can start the
    // particles.
    Entity& e = Instantiate(Template("flash", [](Entity& root) {
        looks::MuzzleFlashParticlesLook(root, looks::kFlameColor, 1.f, false);
    }));
    auto& ps = *e.GetComponent<ParticleSystem>();
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 0) << "nothing until the weapon fires";
    ps.Emit(7);
    // Checked with no frame in between: Emit must add its particles at once.
    EXPECT_EQ(ps.ParticleCount(), 7);
    Frames(10);
    EXPECT_EQ(ps.ParticleCount(), 0) << "gone within a sixth of a second";
}

}  // namespace
