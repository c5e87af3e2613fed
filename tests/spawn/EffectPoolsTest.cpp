// The effect, projectile and pickup pools: one acquire rule for every kind (free instances
// before clones, a middle one reused, a clone only when all are busy), the delayed returns in
// game time, the pickups' rules and the explosion's growing blast sphere.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "audio/SFXManager.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Layers.h"
#include "frontline/CharacterTestKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "spawn/Exp_Box_Default.h"
#include "spawn/Item_Box.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "spawn/Pooling_Item.h"
#include "support/EngineFixture.h"

namespace {

using platform::Entity;
using platform::Transform;
using platform::Vector3;

// Stands for a blood effect. The template is shared because a pool record keeps it and clones from
// it whenever no instance is free.
std::shared_ptr<const platform::Template> Spark() {
    return std::make_shared<platform::Template>("Spark", [](Entity& root) {
        root.AddComponent<platform::SphereCollider>().SetIsTrigger(true);
    });
}

// Stands for a bullet. Without gravity its velocity stays what a test sets, so a later zero can
// only come from the return to the pool.
std::shared_ptr<const platform::Template> Slug() {
    return std::make_shared<platform::Template>("Slug", [](Entity& root) {
        root.AddComponent<platform::SphereCollider>().SetRadius(0.05f);
        root.AddComponent<platform::Rigidbody>().SetUseGravity(false);
    });
}

// Puts the three pool managers on one entity and gives a template only to blood and bullets. The
// other kinds stay without one, which the test for missing templates relies on.
class EffectPoolsTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& s = engine().ActiveScene();
        Entity& holder = s.CreateEntity("Pools");
        parent = &s.CreateEntity("Effects").GetTransform();
        fx = &holder.AddComponent<Pooling_FX>();
        bullets = &holder.AddComponent<Pooling_Fx_Bullet>();
        items = &holder.AddComponent<Pooling_Item>();
        // A record is a template, the instance list and the parent for clones. The list starts
        // empty, so the first acquisition of a kind has to clone.
        fx->data_Fx_blood = {Spark(), {}, parent};
        bullets->data_Bullet = {Slug(), {}, parent};
        Frames(1);
    }
    Transform* parent = nullptr;
    Pooling_FX* fx = nullptr;
    Pooling_Fx_Bullet* bullets = nullptr;
    Pooling_Item* items = nullptr;
};

TEST_F(EffectPoolsTest, each_manager_registers_itself) {
    EXPECT_EQ(Pooling_FX::ins.Get(), fx);
    EXPECT_EQ(Pooling_Fx_Bullet::ins.Get(), bullets);
    EXPECT_EQ(Pooling_Item::ins.Get(), items);
}

TEST_F(EffectPoolsTest, two_acquisitions_in_one_frame_take_the_instance_then_a_clone) {
    Entity& placed = engine().ActiveScene().CreateEntity("Blood 0");
    placed.SetActive(false);
    // An inactive instance counts as free, so this list offers exactly one. The first acquisition
    // activates it, and the second, in the same frame, finds it busy and clones.
    fx->data_Fx_blood.fx_List = {&placed.GetTransform()};
    Transform* first = fx->GetFXBlood({1, 2, 3});
    Transform* second = fx->GetFXBlood({4, 5, 6});
    EXPECT_EQ(first, &placed.GetTransform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    ASSERT_EQ(fx->data_Fx_blood.fx_List.size(), 2u);
    EXPECT_EQ(fx->data_Fx_blood.fx_List[1].Get(), second) << "the clone joins the end";
    EXPECT_EQ(second->Parent(), parent);
    EXPECT_EQ(second->Position(), Vector3(4, 5, 6));
    EXPECT_TRUE(second->GetEntity().ActiveSelf());
}

TEST_F(EffectPoolsTest, a_middle_instance_put_back_by_hand_is_reused_upright_at_the_new_place) {
    // Nothing is returned between the calls, so each one clones: three busy instances at x = 0, 1
    // and 2, with index 1 in the middle.
    for (int i = 0; i < 3; ++i) fx->GetFXBlood(Vector3(float(i), 0, 0));
    Transform* middle = fx->data_Fx_blood.fx_List[1].Get();
    // A quarter turn makes the later upright check meaningful, since an untouched rotation would
    // fail it.
    middle->SetRotation(platform::math::Euler({0, 90, 0}));
    fx->ReturnPoolFX(middle, 5);  // pending, but the caller is quicker
    middle->GetEntity().SetActive(false);
    EXPECT_EQ(fx->GetFXBlood({7, 0, 7}), middle);
    EXPECT_EQ(fx->data_Fx_blood.fx_List.size(), 3u) << "no clone while one is free";
    EXPECT_EQ(middle->Position(), Vector3(7, 0, 7));
    // The absolute value is taken because q and -q are the same rotation. Upright gives |w| = 1,
    // while the quarter turn set above would give about 0.71.
    EXPECT_NEAR(std::abs(middle->Rotation().w), 1, 1e-5f) << "upright again";
    EXPECT_TRUE(middle->GetEntity().ActiveSelf());
    // Reuse does not cancel a return already pending: the 5 s asked for before the instance was
    // handed out again still run out and deactivate it.
    RunFor(5.1f);
    EXPECT_FALSE(middle->GetEntity().ActiveSelf()) << "the stale return still deactivates it";
}

TEST_F(EffectPoolsTest, without_a_template_a_busy_kind_gives_nothing) {
    // An empty record has neither an instance nor a template, so the getter can only answer null.
    // Callers must expect that for each kind of pool.
    fx->data_Fx_Concrete = {};
    EXPECT_EQ(fx->GetFXConcrete({0, 0, 0}), nullptr);
    EXPECT_EQ(items->GetItemHp({0, 0, 0}), nullptr);
    EXPECT_EQ(bullets->GetRocket({0, 0, 0}), nullptr);
}

// A return of 1 s of game time, at three time scales, a frame each side.
TEST_F(EffectPoolsTest, returns_wait_their_delay_in_game_time_and_stop_projectiles) {
    struct Case {
        float timeScale, realSeconds;
    };
    // Real seconds are the 1 s of game time divided by the scale: 1 / 1 = 1 and 1 / 2 = 0.5. Scale
    // 0 has no such moment and is handled after the loop.
    for (const Case c : {Case{1, 1}, Case{2, 0.5f}}) {
        SCOPED_TRACE(c.timeScale);
        platform::Time::SetTimeScale(c.timeScale);
        Transform* effect = fx->GetFXBlood({0, 0, 0});
        Entity* bullet = bullets->GetBullet({0, 5, 0});
        auto* body = bullet->GetComponent<platform::Rigidbody>();
        Frames(1);
        body->SetVelocity({0, 0, 3});
        fx->ReturnPoolFX(effect, 1);
        bullets->ReturnPoolBullet(bullet, 1);
        // Stops two frames of 1/60 s short of the due moment, then runs those two. At scale 2 that
        // is about 0.467 s of real time, or 0.933 s of game time, so the return is still pending.
        RunFor(c.realSeconds - 2.f / 60.f);
        EXPECT_TRUE(effect->GetEntity().ActiveSelf()) << "a frame early";
        EXPECT_TRUE(bullet->ActiveSelf());
        RunFor(2.f / 60.f);
        EXPECT_FALSE(effect->GetEntity().ActiveSelf());
        EXPECT_FALSE(bullet->ActiveSelf());
        // The return also stops the body. Otherwise a reused bullet would start with the 3 units
        // per second left from its last flight.
        EXPECT_EQ(body->Velocity(), Vector3(0));
    }
    platform::Time::SetTimeScale(0);
    Transform* frozen = fx->GetFXBlood({0, 0, 0});
    fx->ReturnPoolFX(frozen, 1);
    RunFor(3);
    EXPECT_TRUE(frozen->GetEntity().ActiveSelf()) << "no game time passes at time scale 0";
    // The scale is set through a static call and not on an object of this test, so it is put back
    // by hand.
    platform::Time::SetTimeScale(1);
}

// --- pickups ----------------------------------------------------------------------------------

class PickupTest : public EffectPoolsTest {
  protected:
    // The base set-up must come first, because it creates the item pool and the parent that the
    // two records below use.
    void SetUp() override {
        EffectPoolsTest::SetUp();
        // The title is captured by value, since the template runs the inner function later, at
        // cloning, when this call has long returned.
        const auto pickup = [](Title_Item title) {
            return std::make_shared<platform::Template>("Pickup", [title](Entity& root) {
                root.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
                root.AddComponent<Item_Box>().title_Item = title;
            });
        };
        items->data_item_hp = {pickup(Title_Item::health), {}, parent};
        items->data_item_reload = {pickup(Title_Item::reload), {}, parent};
    }
    // Walks a body of the given layer, with health, into the pickup.
    Player_Hp& Toucher(int layer, float health) {
        // The body starts five units away from the origin, where the pickups are placed, so
        // contact begins only when Touch moves it. Each call points toucher at the new body and
        // leaves the earlier one in the scene.
        Entity& e = engine().ActiveScene().CreateEntity("Toucher");
        e.SetLayer(layer);
        e.GetTransform().SetPosition({0, 0, -5});
        e.AddComponent<platform::BoxCollider>();
        e.AddComponent<platform::Rigidbody>().SetUseGravity(false);
        Player_Hp& hp = e.AddComponent<Player_Hp>();
        hp.hp = health;
        toucher = &e;
        return hp;
    }
    // Moves the body straight onto the pickup and runs a few frames, so that physics can notice
    // the overlap and the pickup can act on it. Toucher must have been called before.
    void Touch(Transform& pickup) {
        toucher->GetTransform().SetPosition(pickup.Position());
        Frames(3);
    }
    Entity* toucher = nullptr;
};

TEST_F(PickupTest, health_heals_100_up_to_500_and_the_pickup_goes_back) {
    struct Case {
        float before, after;
    };
    // 200 + 100 gives 300, 450 + 100 is capped at 500, and 500 gains nothing. The pickup goes back
    // to the pool in the last case too, so full health does not save it for later.
    for (const Case c : {Case{200, 300}, Case{450, 500}, Case{500, 500}}) {
        SCOPED_TRACE(c.before);
        Player_Hp& hp = Toucher(GameLayer::player, c.before);
        Transform* pickup = items->GetItemHp({0, 0, 0});
        Touch(*pickup);
        EXPECT_EQ(hp.hp, c.after);
        EXPECT_FALSE(pickup->GetEntity().ActiveSelf());
        // The body still stands at the origin, where the next case places its pickup, and would
        // otherwise take it before the new body arrives.
        toucher->SetActive(false);
    }
}

TEST_F(PickupTest, only_the_player_layer_takes_a_pickup) {
    // This body has the same collider, rigidbody and health as in the healing test, so its layer
    // is the only reason for the pickup to ignore it.
    Player_Hp& hp = Toucher(GameLayer::enemyBody, 200);
    Transform* pickup = items->GetItemHp({0, 0, 0});
    Touch(*pickup);
    EXPECT_EQ(hp.hp, 200);
    EXPECT_TRUE(pickup->GetEntity().ActiveSelf());
}

// Kept apart from the pickup fixture because these tests need a whole loaded player with a weapon
// and a camera, and build their own pools.
class PickupReloadTest : public testing_support::EngineFixture {};

TEST_F(PickupReloadTest, a_reload_pickup_reloads_and_on_a_full_weapon_is_used_up) {
    using namespace character_test;
    struct Case {
        const char* name;
        int rounds;
        bool reloadsWhenFull, reloads;
    };
    // 3 rounds leave room, so the weapon reloads. 10 rounds are a full load, which is refused
    // unless canReloadWhenFull is set; the third case differs from the second in that flag alone.
    for (const Case c : {Case{"half empty", 3, false, true}, Case{"full", 10, false, false},
                         Case{"full, reloadable", 10, true, true}}) {
        SCOPED_TRACE(c.name);
        // Each case begins with a restart, so no pool or player of the previous one is left and
        // the expected reload count is 0 or 1, not a running total.
        Restart();
        Player p = LoadPlayer(engine(), 1);
        Entity& pools = engine().ActiveScene().CreateEntity("Pools");
        Pooling_Item& items = pools.AddComponent<Pooling_Item>();
        items.data_item_reload = {
            std::make_shared<platform::Template>(
                "Ammo",
                [](Entity& root) {
                    root.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
                    root.AddComponent<Item_Box>().title_Item = Title_Item::reload;
                }),
            {},
            {}};
        Frames(2);
        p.weapon().current = c.rounds;
        p.weapon().canReloadWhenFull = c.reloadsWhenFull;
        // The player's body: a collider on the player's layer below the character.
        Entity& body = p.character->GetEntity().CreateChild("Body");
        body.SetLayer(GameLayer::player);
        body.AddComponent<platform::BoxCollider>();
        body.AddComponent<platform::Rigidbody>().SetUseGravity(false);
        // The pickup appears right on the body, so the overlap exists from the start and nothing
        // has to be moved.
        Transform* pickup = items.GetItemReload(body.GetTransform().Position());
        Frames(3);
        EXPECT_EQ(p.weapon().reloads, c.reloads ? 1 : 0);
        EXPECT_FALSE(pickup->GetEntity().ActiveSelf()) << "used up either way";
    }
}

TEST_F(PickupReloadTest, thrown_grenades_come_from_the_pool_and_are_reused) {
    using namespace character_test;
    Player p = LoadPlayer(engine(), 1);
    Entity& holder = engine().ActiveScene().CreateEntity("Pools");
    Pooling_Fx_Bullet& pools = holder.AddComponent<Pooling_Fx_Bullet>();
    const auto grenade = std::make_shared<platform::Template>("Grenade", [](Entity&) {});
    pools.data_throwGrenade._shotGun = grenade;
    p.character->grenadePrefab = *grenade;
    // Three throws follow, and a limited supply could end them before the pool is put to the test.
    p.character->grenadesUnlimited = true;
    Frames(1);
    // The pool's list is still empty, so this throw has to clone, and the clone is recorded in
    // shotGun_List.
    p.character->Grenade();
    ASSERT_EQ(pools.data_throwGrenade.shotGun_List.size(), 1u);
    Entity* first = pools.data_throwGrenade.shotGun_List[0].Get();
    const Transform& camera = p.camera->GetTransform();
    EXPECT_EQ(first->GetTransform().Rotation(), camera.Rotation()) << "facing the view";
    first->SetActive(false);  // it went off
    p.character->Grenade();
    EXPECT_EQ(pools.data_throwGrenade.shotGun_List.size(), 1u) << "the same grenade again";
    EXPECT_TRUE(first->ActiveSelf());
    // The only grenade was made active again by the second throw, so this third one finds none
    // free and the list grows to two.
    p.character->Grenade();
    EXPECT_EQ(pools.data_throwGrenade.shotGun_List.size(), 2u) << "two in the air at once";
}

// --- the blast sphere -------------------------------------------------------------------------

TEST_F(EffectPoolsTest, the_blast_sphere_grows_from_half_a_metre_to_four_in_a_quarter_second) {
    Entity& e = engine().ActiveScene().CreateEntity("Blast");
    auto& sphere = e.AddComponent<platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    auto& blast = e.AddComponent<Exp_Box_Default>();
    blast.sphereCollider = &sphere;
    // Starts inactive so that the SetActive(true) in every case, the first included, is a real
    // activation, which is what resets the radius.
    e.SetActive(false);
    struct Case {
        float timeScale;
        float realSeconds;  // of growth, then the expected radius
        float radius;
    };
    // The radius grows from 0.5 by 3.5 over 0.25 s of game time. After 0.125 s it is 0.5 + 3.5 *
    // 0.5 = 2.25; scale 2 gets there in 0.0625 real seconds. A whole second stays at the limit of
    // 4, and at scale 0 nothing grows.
    for (const Case c :
         {Case{1, 0.125f, 2.25f}, Case{1, 1, 4}, Case{2, 0.0625f, 2.25f}, Case{0, 1, 0.5f}}) {
        SCOPED_TRACE(c.timeScale);
        platform::Time::SetTimeScale(c.timeScale);
        e.SetActive(true);
        EXPECT_EQ(sphere.Radius(), 0.5f) << "every activation starts afresh";
        // Steps of 1/64 s divide the durations exactly: 0.125 s is 8 steps and 0.0625 s is 4. One
        // step at scale 1 adds about 0.22 to the radius, so the tolerance of 0.06 would not hide a
        // missing one.
        RunFor(c.realSeconds, 1.f / 64.f);
        EXPECT_NEAR(sphere.Radius(), c.radius, 0.06f);
        e.SetActive(false);
    }
    platform::Time::SetTimeScale(1);
}

}  // namespace
