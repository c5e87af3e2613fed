// The spawn gun's gun: found on the inventory's never-firing weapon, and its trigger does
// nothing, where the gun base would raise its firing flag and flash.
#include <gtest/gtest.h>

#include "content/templates/SpawnGun.h"
#include "frontline/Weapon.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "spawn/Gun_Spawn_NPC.h"
#include "support/EngineFixture.h"
#include "tools/Weapon_Gary.h"

namespace {

using namespace platform;

class SpawnGunTest : public testing_support::EngineFixture {};

TEST_F(SpawnGunTest, only_the_spawn_gun_gets_the_do_nothing_gun_and_only_once) {
    Entity& pivot = engine().ActiveScene().CreateEntity("Inventory");
    pivot.SetActive(false);  // as built, before the rig wakes
    Entity& spawnGun = pivot.CreateChild("Spawn Gun");
    spawnGun.AddComponent<Weapon_Gary>();
    Entity& rifle = pivot.CreateChild("Rifle");
    rifle.AddComponent<Solvane::Frontline::Weapon>();
    content::templates::FitSpawnGun(pivot);
    content::templates::FitSpawnGun(pivot);
    EXPECT_EQ(spawnGun.GetComponents<Gun_Spawn_NPC>().size(), 1u);
    EXPECT_FALSE(rifle.GetComponent<Gun_Spawn_NPC>());

    Entity& flash = engine().ActiveScene().CreateEntity("Muzzle Flash");
    flash.SetActive(false);
    Gun_Spawn_NPC& gun = *spawnGun.GetComponent<Gun_Spawn_NPC>();
    gun.muzzleFlash = Ref<Entity>(flash);
    Gun& base = gun;
    base.Shot_Gun();
    EXPECT_FALSE(gun.isShot);
    EXPECT_FALSE(flash.ActiveSelf()) << "the spawn gun shows no flash";
}

}  // namespace
