// The plain firearm: rounds spent and filled, the slide, the reload it plays, attachment
// selection, and a full fire-empty-reload cycle with the character whose arms' events fill the
// magazine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontline/CharacterTestKit.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponAttachmentManager.h"
#include "frontline/legacy/Projectile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "support/EngineFixture.h"

namespace {

using namespace character_test;
// Drives a rifle in the hands of a loaded player and checks what a trigger pull and a reload leave
// behind: the round count, animator flags and states, sounds played and projectiles launched.
// BuildGun assembles the weapon entity, LoadGun puts it in the inventory while the player is being
// loaded and then runs one frame, and a test acts on the weapon or the character after that. Tests
// of launched shots also add projectile pools during loading and read them back with Launched.
constexpr float kDt = 1.f / 60.f;

// The tests look up these parameters and states by name or by the hash of the name, so a name
// changed here must change in the checks too.
std::shared_ptr<const platform::AnimatorController> WeaponModelController() {
    platform::AnimatorControllerBuilder b("Test Weapon Model");
    b.Bool("Reloading").Bool("Slide Back");
    b.Layer("Base Layer")
        .State("Idle")
        .Loop()
        .State("Fire", 0.1f)
        .State("Reload")
        .State("Reload Empty")
        .State("Reload Open");
    return b.Build();
}

// A weapon entity as a weapon template holds it: model animator, attachment manager with one
// muzzle, a built-in sight and two magazines, and the weapon.
struct Gun {
    Weapon* weapon = nullptr;
    WeaponAttachmentManager* attachments = nullptr;
    std::vector<Magazine*> magazines;
    Scope* sights = nullptr;
};

// Fills the attachment lists before adding the Weapon, so the weapon's animator, muzzle, sights
// and magazines are already there when it joins the entity. The muzzle serves as its own socket,
// which is where the orbital test expects the grenade to start.
Gun BuildGun(platform::Scene& s, platform::Transform* parent, int rounds = 10) {
    Gun g;
    platform::Entity& e = s.CreateEntity("Rifle");
    e.GetTransform().SetParent(parent);
    e.AddComponent<platform::Animator>(WeaponModelController());
    g.attachments = &e.AddComponent<WeaponAttachmentManager>();
    platform::Entity& muzzleEntity = s.CreateEntity("Muzzle");
    muzzleEntity.GetTransform().SetParent(&e.GetTransform());
    Muzzle& muzzle = muzzleEntity.AddComponent<Muzzle>();
    muzzle.socket = &muzzleEntity.GetTransform();
    g.attachments->muzzleArray = {&muzzle};
    platform::Entity& sightsEntity = s.CreateEntity("Sights");
    sightsEntity.GetTransform().SetParent(&e.GetTransform());
    g.sights = &sightsEntity.AddComponent<Scope>();
    g.attachments->scopeDefaultBehaviour = g.sights;
    // Both magazines hold the same number of rounds, so the weapon's capacity is the same
    // whichever of them is equipped.
    for (int i = 0; i < 2; ++i) {
        platform::Entity& m = s.CreateEntity("Magazine " + std::to_string(i));
        m.GetTransform().SetParent(&e.GetTransform());
        Magazine& magazine = m.AddComponent<Magazine>();
        magazine.ammunitionTotal = rounds;
        g.magazines.push_back(&magazine);
        g.attachments->magazineArray.emplace_back(&magazine);
    }
    g.weapon = &e.AddComponent<Weapon>();
    g.weapon->spread = 0;
    return g;
}

class WeaponTest : public testing_support::EngineFixture {
  protected:
    // A player whose camera looks along +z from (0, 1.6, 0), holding one real rifle.
    Gun LoadGun(int rounds = 10, const std::function<void(platform::Scene&, Gun&)>& tweak = {}) {
        Gun g;
        // The callback works on p because the player member is assigned only when LoadPlayer
        // returns. It captures by reference, so g is filled in for the lines after it.
        player = LoadPlayer(engine(), 0, [&](Player& p) {
            platform::Scene& s = p.character->GetEntity().GetScene();
            g = BuildGun(s, &p.inventory->GetEntity().GetTransform(), rounds);
            g.weapon->controller = p.animator->Controller();
            p.inventory->weapons.emplace_back(g.weapon);
            // Runs last so that a test can override what was set above or add to the scene before
            // the first frame. An empty function is skipped.
            if (tweak) tweak(s, g);
        });
        Frames(1, kDt);
        return g;
    }
    Player player;
};

// An amount of 0 fills to the magazine's total, while the other amounts are added and the sum is
// kept between 0 and that total: 8 + 3 = 11 ends at 10, 8 - 20 = -12 ends at 0, and 2 + 5 stays 7.
TEST_F(WeaponTest, fill_ammunition_fills_adds_and_clamps) {
    Gun g = LoadGun(10);
    Weapon& w = *g.weapon;
    ASSERT_EQ(w.ammunitionCurrent, 10) << "a full magazine on the first frame";
    struct Case {
        int before, amount, after;
    };
    for (const Case& k : {Case{3, 0, 10}, Case{8, 3, 10}, Case{8, -20, 0}, Case{2, 5, 7}}) {
        w.ammunitionCurrent = k.before;
        w.FillAmmunition(k.amount);
        EXPECT_EQ(w.ammunitionCurrent, k.after) << k.before << " + " << k.amount;
    }
}

TEST_F(WeaponTest, the_last_round_holds_the_slide_back_and_an_empty_weapon_stays_empty) {
    Gun g = LoadGun(1);
    Weapon& w = *g.weapon;
    w.Fire(1);
    EXPECT_EQ(w.ammunitionCurrent, 0);
    EXPECT_FALSE(w.HasAmmunition());
    EXPECT_TRUE(w.GetAnimator()->GetBool("Slide Back"));
    // Lets the slide go first, so that the last check proves the empty pull set it again and does
    // not merely see the value left by the first shot.
    w.SetSlideBack(0);
    w.Fire(1);
    EXPECT_EQ(w.ammunitionCurrent, 0);
    EXPECT_TRUE(w.GetAnimator()->GetBool("Slide Back"));
}

// Eight pulls on five rounds: if the rounds were really spent, the count would reach 0 at the
// fifth pull.
TEST_F(WeaponTest, tool_shots_refund_their_round) {
    Gun g = LoadGun(5, [](platform::Scene&, Gun& g) {
        g.weapon->state_Bullet = State_Bullet::tool_levitation;
    });
    for (int i = 0; i < 8; ++i) g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 5);
}

// The muzzle list is emptied before the first frame, so there is none to equip. The count would
// read 9 if the pull still cost a round.
TEST_F(WeaponTest, without_a_muzzle_nothing_fires_and_nothing_is_spent) {
    Gun g = LoadGun(10, [](platform::Scene&, Gun& g) { g.attachments->muzzleArray.clear(); });
    g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 10);
}

TEST_F(WeaponTest, attachment_selection_shows_one_magazine_and_the_sights_by_default) {
    Gun g = LoadGun();
    int shown = 0;
    for (Magazine* m : g.magazines) shown += m->GetEntity().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(g.attachments->GetEquippedMagazine()->GetEntity().ActiveSelf());
    EXPECT_EQ(g.attachments->GetEquippedScope(), g.sights) << "no scope drawn: the sights";
    EXPECT_TRUE(g.sights->GetEntity().ActiveSelf());
}

TEST_F(WeaponTest, without_a_scope_the_aim_field_of_view_is_one_and_logged) {
    Gun g =
        LoadGun(10, [](platform::Scene&, Gun& g) { g.attachments->scopeDefaultBehaviour = {}; });
    ExpectError("Weapon has no scope equipped!");
    EXPECT_EQ(g.weapon->GetFieldOfViewMultiplierAim(), 1.f);
    EXPECT_EQ(g.weapon->GetFieldOfViewMultiplierAimWeapon(), 1.f);
}

// The sound count adds up through the whole test: 1 after the release that follows the last round,
// 3 after an empty press and release, 4 with the reload. The first two releases add nothing
// because rounds were still left then.
TEST_F(WeaponTest, fire_to_empty_then_reload_through_the_arms_events) {
    Gun g = LoadGun(3, [](platform::Scene&, Gun& g) { g.weapon->roundsPerMinutes = 600; });
    Character& c = *player.character;
    ASSERT_EQ(c.equippedWeapon.Get(), g.weapon);
    for (int i = 0; i < 3; ++i) {
        c.IsShot(true);
        c.IsShot(false);
        // 600 rounds a minute is one shot each 60 / 600 = 0.1 s, so waiting 0.12 s keeps the rate
        // of fire from holding back the next press.
        RunFor(0.12f, kDt);
    }
    EXPECT_EQ(g.weapon->ammunitionCurrent, 0);
    EXPECT_EQ(player.audio->plays, 1) << "releasing after the last round clicks";
    c.IsShot(true);
    c.IsShot(false);
    EXPECT_EQ(player.audio->plays, 3) << "empty: a click at press and release";

    c.PlayReload();
    platform::Animator& model = *g.weapon->GetAnimator();
    EXPECT_TRUE(model.GetBool("Reloading"));
    EXPECT_EQ(model.GetCurrentAnimatorStateInfo(0).nameHash,
              platform::Animator::StringToHash("Reload Empty"));
    EXPECT_EQ(player.audio->plays, 4) << "the reload sound";
    // The reload is checked in two parts. After 70% of it the magazine is full and the model's
    // flag is down; the character's own flag is looked at only once the remaining 30% has run.
    RunFor(0.7f * kReloadSeconds, kDt);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 3);
    EXPECT_FALSE(model.GetBool("Reloading"));
    RunFor(0.3f * kReloadSeconds, kDt);
    EXPECT_FALSE(c.reloading);
    c.IsShot(true);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 2);
}

// --- the firing step over the projectile pools ------------------------------------------------

// The projectile pools of a map, with bare projectiles: a bullet that carries its damage and
// state, and bodies for the rocket and the orbital grenade.
Pooling_Fx_Bullet& AddProjectilePools(platform::Scene& s) {
    auto& pools = s.CreateEntity("Projectile Pools").AddComponent<Pooling_Fx_Bullet>();
    // Gravity is off so that it does not bend the velocity a shot gives the body.
    const auto body = [](platform::Entity& e) {
        e.AddComponent<platform::SphereCollider>().SetRadius(0.05f);
        e.AddComponent<platform::Rigidbody>().SetUseGravity(false);
    };
    // Captures body by value because the template keeps the function after this one has returned;
    // a reference would dangle.
    pools.data_Bullet._shotGun =
        std::make_shared<platform::Template>("Bullet", [body](platform::Entity& e) {
            body(e);
            e.AddComponent<Legacy::Projectile>();
        });
    pools.data_rocket._shotGun = std::make_shared<platform::Template>("Rocket", body);
    pools.data_grenade._shotGun = std::make_shared<platform::Template>("Orbital", body);
    return pools;
}

// Returns the live projectiles of one pool in list order. Empty handles and inactive entities in
// the list are skipped, so they do not count as launched.
std::vector<platform::Entity*> Launched(const Data_Bullet& kind) {
    std::vector<platform::Entity*> out;
    for (const auto& e : kind.shotGun_List)
        if (e && e->ActiveSelf()) out.push_back(e.Get());
    return out;
}

TEST_F(WeaponTest, a_shot_launches_its_bullets_from_the_pool_carrying_damage_and_state) {
    Pooling_Fx_Bullet* pools = nullptr;
    Gun g = LoadGun(10, [&](platform::Scene& s, Gun& g) {
        pools = &AddProjectilePools(s);
        g.weapon->dameAttack = 35;
        g.weapon->shotCount = 8;
        g.weapon->state_Bullet = State_Bullet::bullet;
    });
    g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 9) << "one round for the whole pull";
    const auto bullets = Launched(pools->data_Bullet);
    ASSERT_EQ(bullets.size(), 8u);
    const platform::Transform& camera = player.camera->GetTransform();
    for (platform::Entity* b : bullets) {
        // No frame runs between Fire and these checks, so position and velocity are those at
        // launch.
        EXPECT_NEAR(platform::math::Distance(b->GetTransform().Position(),
                                             camera.Position() + camera.Forward()),
                    0, 1e-4f)
            << "1 m ahead of the camera";
        auto* shot = b->GetComponent<Legacy::Projectile>();
        EXPECT_EQ(shot->dameAttack, 35);
        EXPECT_EQ(shot->state, State_Bullet::bullet);
        EXPECT_NEAR(glm::length(b->GetComponent<platform::Rigidbody>()->Velocity()), 400, 1e-2f);
    }
}

// Scatter needs both the weapon's spread and the multiplier given to Fire to be above zero: 5 x 0
// and 0 x 1 fly straight, 5 x 1 does not.
TEST_F(WeaponTest, spread_scatters_bullets_within_its_angle_and_none_without_it) {
    struct Case {
        float spread, multiplier;
        bool scattered;
    };
    for (const Case c : {Case{5, 0, false}, Case{0, 1, false}, Case{5, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.spread << " x " << c.multiplier);
        Restart();
        Pooling_Fx_Bullet* pools = nullptr;
        Gun g = LoadGun(10, [&](platform::Scene& s, Gun& g) {
            pools = &AddProjectilePools(s);
            g.weapon->shotCount = 8;
        });
        g.weapon->spread = c.spread;
        g.weapon->Fire(c.multiplier);
        const platform::Vector3 forward = player.camera->GetTransform().Forward();
        float widest = 0;
        for (platform::Entity* b : Launched(pools->data_Bullet)) {
            const platform::Vector3 v = b->GetComponent<platform::Rigidbody>()->Velocity();
            const platform::Vector3 nose = b->GetTransform().Forward();
            EXPECT_NEAR(platform::math::Angle(v, nose), 0, 0.05f) << "flies along its nose";
            widest = std::max(widest, platform::math::Angle(v, forward));
        }
        if (c.scattered) {
            EXPECT_GT(widest, 0.1f);
            // The limit leaves room for a turn of up to the spread on two axes at once: for 5 the
            // corner lies at 5 x 1.414, about 7.07, with 0.01 added for rounding.
            EXPECT_LE(widest, c.spread * std::sqrt(2.f) + 0.01f);
        } else {
            EXPECT_LT(widest, 0.01f) << "every bullet along the camera's forward";
        }
    }
}

TEST_F(WeaponTest, a_rocket_forces_a_reload_while_rounds_are_left_and_not_after_the_last) {
    struct Case {
        int rounds;
        bool forcedReload;
    };
    for (const Case c : {Case{4, true}, Case{1, false}}) {
        SCOPED_TRACE(c.rounds);
        Restart();
        Pooling_Fx_Bullet* pools = nullptr;
        Gun g = LoadGun(4, [&](platform::Scene& s, Gun& g) {
            pools = &AddProjectilePools(s);
            g.weapon->state_Bullet = State_Bullet::rocket;
        });
        // Lowers the count but keeps the magazine's total at 4, so the two cases differ only in
        // the rounds left: 4 becomes 3 and forces a reload, 1 becomes 0 and does not.
        g.weapon->ammunitionCurrent = c.rounds;
        g.weapon->Fire(0);
        EXPECT_EQ(g.weapon->ammunitionCurrent, c.rounds - 1);
        const auto rockets = Launched(pools->data_rocket);
        ASSERT_EQ(rockets.size(), 1u);
        EXPECT_EQ(rockets[0]->GetTransform().Position(), player.camera->GetTransform().Position());
        EXPECT_NEAR(rockets[0]->GetComponent<platform::Rigidbody>()->Velocity().z, 400, 1e-2f);
        platform::Animator& arms = *player.animator;
        // Compares the outcome of the state test with the case's flag, so one check demands the
        // state in the first case and its absence in the second. The state is Reload Empty even
        // though 3 rounds are left.
        EXPECT_EQ(arms.GetCurrentAnimatorStateInfo(arms.GetLayerIndex("Layer Actions")).nameHash ==
                      platform::Animator::StringToHash("Reload Empty"),
                  c.forcedReload);
        EXPECT_EQ(arms.GetBool("Reloading"), c.forcedReload);
        EXPECT_EQ(g.weapon->GetAnimator()->GetBool("Reloading"), c.forcedReload)
            << "the weapon's own reload ran";
        EXPECT_FALSE(player.character->reloading) << "the character's flag is left alone";
    }
}

TEST_F(WeaponTest, tool_and_orbital_shots_refund_their_round_and_carry_their_tool) {
    Pooling_Fx_Bullet* pools = nullptr;
    Gun g = LoadGun(5, [&](platform::Scene& s, Gun& g) {
        pools = &AddProjectilePools(s);
        g.weapon->state_Bullet = State_Bullet::tool_virus;
    });
    for (int i = 0; i < 3; ++i) g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 5);
    const auto shots = Launched(pools->data_Bullet);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[1]->GetComponent<Legacy::Projectile>()->state, State_Bullet::tool_virus);

    g.weapon->state_Bullet = State_Bullet::tool_orbital;
    // Starts one below full so that a refund can be told from a refill, which would give 5.
    g.weapon->ammunitionCurrent = 4;
    g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 4);
    const auto orbital = Launched(pools->data_grenade);
    ASSERT_EQ(orbital.size(), 1u);
    const platform::Transform& muzzle =
        *g.weapon->GetAttachmentManager()->GetEquippedMuzzle()->GetSocket();
    EXPECT_EQ(orbital[0]->GetTransform().Position(), muzzle.Position()) << "from the muzzle";
    // The push shows in the body's velocity once physics has run, so a frame must pass before it
    // is read, unlike the launch speed of bullets and rockets.
    Frames(1);
    EXPECT_GT(orbital[0]->GetComponent<platform::Rigidbody>()->Velocity().z, 1.f)
        << "pushed along the view";
}

}  // namespace
