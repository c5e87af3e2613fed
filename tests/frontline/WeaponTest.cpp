// The plain firearm: rounds spent and filled, the slide, the reload it plays, attachment
// selection, and a full fire-empty-reload cycle with the character whose arms' events fill the
// magazine.
#include <gtest/gtest.h>

#include "frontline/CharacterTestKit.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponAttachmentManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using namespace character_test;
constexpr float kDt = 1.f / 60.f;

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
        player = LoadPlayer(engine(), 0, [&](Player& p) {
            platform::Scene& s = p.character->GetEntity().GetScene();
            g = BuildGun(s, &p.inventory->GetEntity().GetTransform(), rounds);
            g.weapon->controller = p.animator->Controller();
            p.inventory->weapons.emplace_back(g.weapon);
            if (tweak) tweak(s, g);
        });
        Frames(1, kDt);
        return g;
    }
    Player player;
};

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
    w.SetSlideBack(0);
    w.Fire(1);
    EXPECT_EQ(w.ammunitionCurrent, 0);
    EXPECT_TRUE(w.GetAnimator()->GetBool("Slide Back"));
}

TEST_F(WeaponTest, tool_shots_refund_their_round) {
    Gun g = LoadGun(5, [](platform::Scene&, Gun& g) {
        g.weapon->state_Bullet = State_Bullet::tool_levitation;
    });
    for (int i = 0; i < 8; ++i) g.weapon->Fire(1);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 5);
}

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

TEST_F(WeaponTest, fire_to_empty_then_reload_through_the_arms_events) {
    Gun g = LoadGun(3, [](platform::Scene&, Gun& g) { g.weapon->roundsPerMinutes = 600; });
    Character& c = *player.character;
    ASSERT_EQ(c.equippedWeapon.Get(), g.weapon);
    for (int i = 0; i < 3; ++i) {
        c.IsShot(true);
        c.IsShot(false);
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
    RunFor(0.7f * kReloadSeconds, kDt);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 3);
    EXPECT_FALSE(model.GetBool("Reloading"));
    RunFor(0.3f * kReloadSeconds, kDt);
    EXPECT_FALSE(c.reloading);
    c.IsShot(true);
    EXPECT_EQ(g.weapon->ammunitionCurrent, 2);
}

}  // namespace
