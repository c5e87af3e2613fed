// The player's arsenal as the rig carries it: every one of the 28 inventory entries is a whole
// weapon (model, animator, picture, sounds, magazine, muzzle) in the layout the gun modes rely
// on, the arms hold each one, and the reload rules of each kind play out with the character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/templates/ArsenalKit.h"
#include "content/templates/PlayerRig.h"
#include "content/worlds/Worlds.h"
#include "frontline/Bootstraper.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "tools/Weapon_Gary.h"

using namespace platform;
using Solvane::Frontline::Character;
using Solvane::Frontline::Weapon;
namespace arsenal = content::templates::arsenal;

namespace {

// Longer than the arms' unholster.
constexpr float kUnholster = 0.6f;

bool HasState(const AnimatorController& c, int layer, const char* state) {
    return c.FindState(layer, Animator::StringToHash(state)) >= 0;
}

int OpaquePixels(const Texture& t) {
    int n = 0;
    for (std::size_t i = 3; i < t.Pixels().size(); i += 4) n += t.Pixels()[i] > 0 ? 1 : 0;
    return n;
}

class Arsenal : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Solvane::Frontline::Bootstraper::InstallOn(engine());
        // The framework's audio service traces every weapon sound it plays at error level.
        ExpectError("weapon/");
        engine().RegisterScene("test/arsenal", [this](Scene& s) {
            Entity& floor = s.CreateEntity("Floor");
            floor.SetLayer(content::worlds::kGroundLayer);
            floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
            floor.AddComponent<BoxCollider>().SetSize(Vector3(40, 1, 40));
            Entity& root = s.CreateEntity("Player");
            parts_ = content::templates::BuildPlayerRig(root);
        });
        ASSERT_TRUE(engine().LoadSceneNow("test/arsenal"));
        RunFor(1.f);  // the spawn gun drawn, the clock past the first shot's rate
    }
    Character& character() { return *parts_.character; }
    Weapon& Named(const char* name) {
        const int index = arsenal::ArsenalIndex(name);
        EXPECT_GE(index, 0) << name;
        return *parts_.weapons.at(std::size_t(index));
    }
    // Takes the weapon out as the gun modes do and waits until it is drawn: the old one
    // holstered, the new one equipped and its unholster played out.
    Weapon& Draw(const char* name) {
        Weapon& w = Named(name);
        character().OnInvetoryIndex(arsenal::ArsenalIndex(name));
        for (int i = 0; i < 120 && character().equippedWeapon.Get() != &w; ++i) Frames(1);
        EXPECT_EQ(character().equippedWeapon.Get(), &w) << name;
        RunFor(kUnholster);
        EXPECT_FALSE(character().holstering);
        return w;
    }
    std::string ArmsState(const char* layer) {
        Animator& a = *parts_.armsAnimator;
        const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(a.GetLayerIndex(layer));
        for (const char* s : {"Default", "Reload", "Reload Empty", "Reload Open", "Reload Insert",
                              "Reload Close", "Bolt"})
            if (info.IsName(s)) return s;
        return "?";
    }

    content::templates::PlayerRigParts parts_;
};

TEST_F(Arsenal, EveryEntryIsAWholeWeaponInTheLayoutOfTheGunModes) {
    ASSERT_EQ(parts_.weapons.size(), std::size_t(arsenal::kFirstToolGun + arsenal::kToolGuns));
    ASSERT_EQ(parts_.inventory->weapons.size(), parts_.weapons.size());
    std::set<std::string> names;
    std::set<std::vector<std::uint8_t>> pictures;
    std::set<std::vector<float>> shots;  // each fire clip's samples
    for (std::size_t i = 0; i < parts_.weapons.size(); ++i) {
        Weapon& w = *parts_.weapons[i];
        SCOPED_TRACE(std::to_string(i) + " " + w.weaponName);
        EXPECT_EQ(parts_.inventory->weapons[i].Get(), &w) << "the inventory's order";
        names.insert(w.weaponName);

        // Which kind sits where.
        const bool spawnGun = dynamic_cast<Weapon_Gary*>(&w) != nullptr;
        EXPECT_EQ(spawnGun, i == 0);
        if (i >= std::size_t(arsenal::kFirstToolGun))
            EXPECT_EQ(int(w.state_Bullet), 2 + int(i) - arsenal::kFirstToolGun);
        else
            EXPECT_TRUE(w.state_Bullet == State_Bullet::bullet ||
                        w.state_Bullet == State_Bullet::rocket);

        // Model and animator.
        EXPECT_GE(w.GetEntity().GetComponentsInChildren<MeshRenderer>(true).size(), 6u);
        Animator* model = w.GetEntity().GetComponent<Animator>();
        ASSERT_TRUE(model && model->Controller());
        for (const char* s : {"Fire", "Reload", "Reload Empty", "Reload Open", "Reload Insert",
                              "Reload Close", "Bolt Action"})
            EXPECT_TRUE(HasState(*model->Controller(), 0, s)) << s;
        EXPECT_TRUE(HasState(*model->Controller(), 1, "Slide Back"));
        EXPECT_TRUE(w.GetAnimatorController()) << "the arms' controller for the character";

        // Picture and sounds, each its own.
        ASSERT_TRUE(w.spriteBody && w.spriteBody->texture);
        EXPECT_GT(OpaquePixels(*w.spriteBody->texture), 2000);
        pictures.insert(w.spriteBody->texture->Pixels());
        for (const auto& clip : {w.audioClipReload, w.audioClipReloadEmpty, w.audioClipFireEmpty,
                                 w.audioClipBoltAction, w.audioClipHolster, w.audioClipUnholster})
            EXPECT_TRUE(clip && clip->Samples() > 0);

        // Attachments, as the weapon takes them once it is drawn.
        parts_.inventory->Equip(int(i));
        Frames(1);
        ASSERT_TRUE(w.GetAttachmentManager());
        ASSERT_TRUE(w.GetAttachmentManager()->GetEquippedMagazine());
        EXPECT_GT(w.GetAmmunitionTotal(), 0);
        EXPECT_EQ(w.GetAmmunitionCurrent(), w.GetAmmunitionTotal()) << "drawn full";
        EXPECT_TRUE(w.GetAttachmentManager()->GetEquippedScope());
        auto* muzzle = dynamic_cast<Solvane::Frontline::Muzzle*>(
            w.GetAttachmentManager()->GetEquippedMuzzle());
        ASSERT_TRUE(muzzle);
        ASSERT_TRUE(muzzle->GetAudioClipFire());
        const auto data = muzzle->GetAudioClipFire()->Data();
        shots.insert(std::vector<float>(data.begin(), data.end()));
        ASSERT_TRUE(muzzle->GetParticlesFire());
        ASSERT_TRUE(muzzle->GetFlashLight());
        EXPECT_FALSE(muzzle->GetFlashLight()->Enabled());
        muzzle->Effect();
        EXPECT_TRUE(muzzle->GetFlashLight()->Enabled()) << "the flash lights up";
        RunFor(muzzle->GetFlashLightDuration() + 0.05f);
        EXPECT_FALSE(muzzle->GetFlashLight()->Enabled()) << "for a moment";
    }
    EXPECT_EQ(names.size(), parts_.weapons.size());
    EXPECT_EQ(pictures.size(), parts_.weapons.size());
    EXPECT_EQ(shots.size(), parts_.weapons.size());
}

// Eighteen firearms of their own character: no two tuned alike, the kinds the game names all
// there, and a few offered by rewarded boxes only.
TEST_F(Arsenal, TheFirearmsEachHaveTheirOwnTuning) {
    std::set<std::tuple<int, float, float, int, bool, int>> tunings;
    int ads = 0;
    for (int i = arsenal::kFirstFirearm; i < arsenal::kFirstFirearm + arsenal::kFirearms; ++i) {
        const Weapon& w = *parts_.weapons[std::size_t(i)];
        tunings.insert({w.roundsPerMinutes, w.spread, w.dameAttack,
                        parts_.weapons[std::size_t(i)]->GetAmmunitionTotal(), w.automatic,
                        w.shotCount});
        ads += w.isAds ? 1 : 0;
        EXPECT_GT(w.dameAttack, 0) << w.weaponName;
        EXPECT_TRUE(w.prefabCasing.Valid() || w.weaponName == "Revolver" ||
                    w.weaponName == "Rocket Launcher")
            << w.weaponName << " throws casings";
    }
    EXPECT_EQ(tunings.size(), std::size_t(arsenal::kFirearms));
    EXPECT_GE(ads, 3);
    EXPECT_LT(ads, arsenal::kFirearms / 2);

    const Weapon& shotgun = Named("Pump Shotgun");
    EXPECT_TRUE(shotgun.cycledReload);
    EXPECT_EQ(shotgun.shotCount, 8);
    const Weapon& bolt = Named("Bolt-Action Rifle");
    EXPECT_TRUE(bolt.boltAction);
    const Weapon& rocket = Named("Rocket Launcher");
    EXPECT_EQ(rocket.state_Bullet, State_Bullet::rocket);
    for (const char* name :
         {"Pistol", "Revolver", "Submachine Gun", "Assault Rifle", "Machine Gun", "Carbine",
          "Marksman Rifle", "Double Barrel", "Heavy Pistol", "Light Machine Gun"})
        EXPECT_GE(arsenal::ArsenalIndex(name), arsenal::kFirstFirearm) << name;
}

// Taken out while the game stands still (the spawn menu's tools), a weapon knows its scope and
// its reload before its first frame.
TEST_F(Arsenal, AWeaponEquippedWhilePausedAnswersForItsScopeAtOnce) {
    Time::SetTimeScale(0);
    const int index = arsenal::ArsenalIndex("Bolt-Action Rifle");
    character().OnInvetoryIndex(index);
    ASSERT_EQ(character().equippedWeapon.Get(), parts_.weapons[std::size_t(index)]);
    EXPECT_FLOAT_EQ(character().equippedWeapon->GetFieldOfViewMultiplierAim(), 0.45f);
    character().PlayReload();
    Time::SetTimeScale(1);
    RunFor(3.f);
    EXPECT_TRUE(character().equippedWeapon->IsFull());
}

// A magnified scope darkens its lens until the player looks through it, and narrows the view.
TEST_F(Arsenal, TheBoltRiflesScopeLightsItsLensOnlyWhileAiming) {
    Weapon& rifle = Draw("Bolt-Action Rifle");
    auto* scope =
        dynamic_cast<Solvane::Frontline::Scope*>(rifle.GetAttachmentManager()->GetEquippedScope());
    ASSERT_TRUE(scope);
    ASSERT_NE(scope, rifle.GetAttachmentManager()->GetEquippedScopeDefault()) << "the scope";
    ASSERT_TRUE(scope->meshRenderer);
    const auto lens = [&] { return scope->meshRenderer->SharedMaterials()[0]; };
    EXPECT_EQ(lens(), scope->materialHidden);
    EXPECT_LT(rifle.GetFieldOfViewMultiplierAim(), 0.6f);
    character().holdingButtonAim = true;
    Frames(2);
    ASSERT_TRUE(character().IsAiming());
    EXPECT_EQ(lens(), scope->materialDefault);
    character().holdingButtonAim = false;
    Frames(2);
    EXPECT_EQ(lens(), scope->materialHidden);
}

// The arms hold every model: its grip in the right hand and its muzzle in the arms' view.
TEST_F(Arsenal, TheArmsHoldEveryModel) {
    const Camera& camera = *parts_.cameraDepth;
    const Transform& hand = *parts_.armRight[2];
    for (std::size_t i = 0; i < parts_.weapons.size(); ++i) {
        Weapon& w = *parts_.weapons[i];
        SCOPED_TRACE(w.weaponName);
        parts_.inventory->Equip(int(i));
        Frames(1);
        const Vector3 grip = w.GetTransform().TransformPoint(Vector3(0, -0.1f, -0.11f));
        EXPECT_LT(math::Distance(hand.Position(), grip), 0.1f);
        const Transform* muzzle = w.GetTransform().Find("Muzzle");
        ASSERT_TRUE(muzzle);
        const Vector3 p = camera.WorldToViewportPoint(muzzle->Position());
        EXPECT_TRUE(p.z > 0 && p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1);
    }
}

// Walking up to a wall tips the weapon down and aside; aiming raises it again.
TEST_F(Arsenal, AWallAheadLowersTheWeaponAndAimingRaisesIt) {
    Draw("Assault Rifle");
    const Camera& camera = *parts_.cameraDepth;
    const auto muzzleHeight = [&] {
        const Transform* m = character().equippedWeapon->GetTransform().Find("Muzzle");
        return camera.WorldToViewportPoint(m->Position()).y;
    };
    const float raised = muzzleHeight();
    Entity& wall = engine().ActiveScene().CreateEntity("Wall");
    wall.SetLayer(content::worlds::kGroundLayer);
    const Transform& eye = parts_.cameraWorld->GetTransform();
    wall.GetTransform().SetPosition(eye.Position() + eye.Forward() * 0.6f);
    wall.AddComponent<BoxCollider>().SetSize(Vector3(3, 3, 0.1f));
    Physics::SyncTransforms();
    RunFor(0.5f);
    EXPECT_TRUE(character().IsLowered());
    EXPECT_LT(muzzleHeight(), raised - 0.05f) << "tipped down in view";
    character().holdingButtonAim = true;
    RunFor(0.5f);
    EXPECT_FALSE(character().IsLowered());
    EXPECT_NEAR(muzzleHeight(), raised, 0.02f);
}

// One round at a time: "Reload Open", an insert per missing round, then "Reload Close" ends
// the reload.
TEST_F(Arsenal, TheCycledReloadInsertsOneRoundAtATimeUntilFull) {
    Weapon& shotgun = Draw("Pump Shotgun");
    shotgun.ammunitionCurrent = shotgun.GetAmmunitionTotal() - 3;
    character().PlayReload();
    ASSERT_TRUE(character().IsReloading());
    EXPECT_EQ(ArmsState("Layer Actions"), "Reload Open");
    std::vector<int> rounds{shotgun.ammunitionCurrent};
    std::set<std::string> states;
    for (int i = 0; i < 300 && character().IsReloading(); ++i) {
        Frames(1);
        states.insert(ArmsState("Layer Actions"));
        if (shotgun.ammunitionCurrent != rounds.back()) rounds.push_back(shotgun.ammunitionCurrent);
    }
    EXPECT_FALSE(character().IsReloading());
    const int total = shotgun.GetAmmunitionTotal();
    EXPECT_EQ(rounds, (std::vector<int>{total - 3, total - 2, total - 1, total}));
    EXPECT_TRUE(states.count("Reload Insert") && states.count("Reload Close"));
    RunFor(0.2f);
    EXPECT_EQ(ArmsState("Layer Actions"), "Default");
    EXPECT_TRUE(character().CanPlayAnimationFire());
}

// A shot sounds with the weapon's own clip (the audio service traces each one it plays).
TEST_F(Arsenal, EachShotSoundsWithTheWeaponsOwnFireClip) {
    for (const char* name : {"Pistol", "Pump Shotgun", "Shrink Gun"}) {
        SCOPED_TRACE(name);
        Weapon& w = Draw(name);
        const std::string fire = w.GetAudioClipFire()->Name();
        const auto traced = [&] {
            int n = 0;
            for (const auto& m : log_->Messages(LogLevel::Error)) n += m == fire ? 1 : 0;
            return n;
        };
        RunFor(1.f);
        const int before = traced();
        character().IsShot(true);
        character().IsShot(false);
        Frames(2);
        EXPECT_EQ(traced(), before + 1);
    }
}

// A shot with rounds left works the bolt (arms and rifle together) before the next may go.
TEST_F(Arsenal, TheBoltRifleCyclesItsBoltAfterEachShotWithRoundsLeft) {
    Weapon& rifle = Draw("Bolt-Action Rifle");
    character().IsShot(true);
    character().IsShot(false);
    EXPECT_EQ(rifle.ammunitionCurrent, rifle.GetAmmunitionTotal() - 1);
    EXPECT_TRUE(character().bolting);
    EXPECT_FALSE(character().CanPlayAnimationFire());
    Frames(6);  // past the blend into it
    EXPECT_EQ(ArmsState("Layer Actions"), "Bolt");
    EXPECT_TRUE(
        rifle.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Bolt Action"));
    RunFor(0.7f);
    EXPECT_FALSE(character().bolting);
    EXPECT_TRUE(character().CanPlayAnimationFire());
    RunFor(0.3f);  // a round a second
    character().IsShot(true);
    character().IsShot(false);
    EXPECT_EQ(rifle.ammunitionCurrent, rifle.GetAmmunitionTotal() - 2) << "the next shot goes";
}

// The pistol reloads by itself 0.3 s of game time after its last round: not a frame before.
TEST_F(Arsenal, AnEmptiedPistolReloadsByItselfAfterItsDelayInGameTime) {
    for (const float scale : {1.f, 2.f, 0.f}) {
        SCOPED_TRACE(scale);
        Weapon& pistol = Draw("Pistol");
        ASSERT_TRUE(pistol.automaticReloadOnEmpty);
        RunFor(0.5f);
        pistol.ammunitionCurrent = 1;
        Time::SetTimeScale(scale);
        character().IsShot(true);
        character().IsShot(false);
        ASSERT_EQ(pistol.ammunitionCurrent, 0);
        const float delay = pistol.automaticReloadOnEmptyDelay;
        constexpr float dt = 1.f / 60.f;
        if (scale == 0.f) {
            Frames(60, dt);
            EXPECT_FALSE(character().IsReloading()) << "a paused game does not reload";
            Time::SetTimeScale(1.f);
            RunFor(delay + 0.05f);
            EXPECT_TRUE(character().IsReloading()) << "but does once it runs again";
        } else {
            const int frames = int(delay / (dt * scale));  // the last frame before the delay
            Frames(frames - 1, dt);
            EXPECT_FALSE(character().IsReloading());
            Frames(2, dt);
            EXPECT_TRUE(character().IsReloading());
            Time::SetTimeScale(1.f);
        }
        RunFor(3.f);
        EXPECT_TRUE(pistol.IsFull());
        EXPECT_FALSE(character().IsReloading());
    }
}

// Whether a full weapon may still be reloaded, and a partly spent one always.
TEST_F(Arsenal, AFullWeaponReloadsOnlyWhereItsRulesAllow) {
    const struct {
        const char* name;
        int spent;
        bool reloads;
    } cases[] = {{"Pistol", 0, true},
                 {"Revolver", 0, false},
                 {"Revolver", 1, true},
                 {"Double Barrel", 0, false},
                 {"Double Barrel", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.spent));
        Weapon& w = Draw(c.name);
        w.ammunitionCurrent = w.GetAmmunitionTotal() - c.spent;
        EXPECT_EQ(character().CanPlayAnimationReload(), c.reloads);
        character().PlayReload();
        EXPECT_EQ(character().IsReloading(), c.reloads);
        RunFor(3.f);
        EXPECT_TRUE(w.IsFull());
        EXPECT_FALSE(character().IsReloading());
    }
}

}  // namespace
