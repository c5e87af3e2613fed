#pragma once
// A player for the display's tests: a character whose every query the display asks is a field,
// a movement with a settable velocity, and an inventory of weapons with pictures and
// attachments. The player is built in the live scene before the element under test, since an
// element takes the player when it is created.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../CharacterTestKit.h"
#include "../FrameworkStubs.h"
#include "../ServiceKit.h"
#include "frontline/GripBehaviour.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "support/EngineFixture.h"

namespace hud_test {

using namespace Solvane::Frontline;

class HudCharacter : public framework_stubs::StubCharacter {
  public:
    std::int32_t shotsFired = 0, grenadesCurrent = 0, grenadesTotal = 0;
    bool running = false, holstered = false, crouching = false, reloading = false, throwing = false,
         meleeing = false, inspecting = false, lowered = false, tutorialText = false;

    std::int32_t GetShotsFired() override { return shotsFired; }
    bool IsLowered() override { return lowered; }
    std::int32_t GetGrenadesCurrent() override { return grenadesCurrent; }
    std::int32_t GetGrenadesTotal() override { return grenadesTotal; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return holstered; }
    bool IsCrouching() override { return crouching; }
    bool IsReloading() override { return reloading; }
    bool IsThrowingGrenade() override { return throwing; }
    bool IsMeleeing() override { return meleeing; }
    bool IsInspecting() override { return inspecting; }
    bool IsTutorialTextVisible() override { return tutorialText; }
};

class HudMovement : public character_test::FakeMovement {
  public:
    platform::Vector3 velocity{0};
    platform::Vector3 GetVelocity() override { return velocity; }
};

/// A weapon with a picture and any kind of attachment manager.
class PictureWeapon : public character_test::FakeWeapon {
  public:
    std::shared_ptr<platform::Sprite> body;
    platform::Ref<WeaponAttachmentManagerBehaviour> manager;
    std::shared_ptr<platform::Sprite> GetSpriteBody() override { return body; }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return manager.Get(); }
};

template <class Base>
class Pictured : public Base {
  public:
    std::shared_ptr<platform::Sprite> sprite;
    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
};

class HudGrip : public Pictured<GripBehaviour> {};
class HudLaser : public Pictured<LaserBehaviour> {
  public:
    bool GetTurnOffWhileRunning() override { return false; }
    bool GetTurnOffWhileAiming() override { return false; }
    void Toggle() override {}
    void Reapply() override {}
    void Hide() override {}
};

/// Attachments set one by one; a missing one is an empty ref.
class HudAttachments : public WeaponAttachmentManagerBehaviour {
  public:
    platform::Ref<ScopeBehaviour> scope, scopeDefault;
    platform::Ref<MagazineBehaviour> magazine;
    platform::Ref<MuzzleBehaviour> muzzle;
    platform::Ref<LaserBehaviour> laser;
    platform::Ref<GripBehaviour> grip;
    ScopeBehaviour* GetEquippedScope() override { return scope.Get(); }
    ScopeBehaviour* GetEquippedScopeDefault() override { return scopeDefault.Get(); }
    MagazineBehaviour* GetEquippedMagazine() override { return magazine.Get(); }
    MuzzleBehaviour* GetEquippedMuzzle() override { return muzzle.Get(); }
    LaserBehaviour* GetEquippedLaser() override { return laser.Get(); }
    GripBehaviour* GetEquippedGrip() override { return grip.Get(); }
};

/// A table case's test name: its `name`.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

/// A named one-pixel sprite.
inline std::shared_ptr<platform::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    return sprite;
}

struct HudPlayer {
    HudCharacter* character = nullptr;
    HudMovement* movement = nullptr;
    character_test::FakeInventory* inventory = nullptr;
    std::vector<PictureWeapon*> weapons;
};

/// The engine with a game-mode service, and a player holding weaponCount weapons (the first
/// equipped) in the live scene.
class HudFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frontline_test::RegisterGameModeService();
    }

    HudPlayer& MakePlayer(int weaponCount = 1) {
        platform::Entity& root = engine().ActiveScene().CreateEntity("Player");
        player.movement = &root.AddComponent<HudMovement>();
        platform::Entity& held = root.CreateChild("Inventory");
        player.inventory = &held.AddComponent<character_test::FakeInventory>();
        for (int i = 0; i < weaponCount; ++i) {
            auto& weapon =
                held.CreateChild("Weapon " + std::to_string(i)).AddComponent<PictureWeapon>();
            player.inventory->weapons.emplace_back(&weapon);
            player.weapons.push_back(&weapon);
        }
        player.inventory->equipped = 0;
        player.character = &root.AddComponent<HudCharacter>();
        player.character->inventory = player.inventory;
        return player;
    }

    /// An entity of the display holding element T (with whatever before(entity) adds first).
    template <class T, class Before>
    T& MakeElement(const std::string& name, Before&& before) {
        platform::Entity& e = engine().ActiveScene().CreateEntity(name);
        before(e);
        return e.AddComponent<T>();
    }
    template <class T>
    T& MakeElement(const std::string& name) {
        return MakeElement<T>(name, [](platform::Entity&) {});
    }

    /// Runs frames of a sixteenth of a second (exact in binary) until the next tick: four at
    /// time scale 1.
    void Tick() { Frames(4, kFrame); }

    static constexpr float kFrame = 1.f / 16.f;
    HudPlayer player;
};

}  // namespace hud_test
