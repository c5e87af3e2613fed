// On a real map the player's rifle fires pooled bullets that kill an enemy in front of it,
// leaving blood; the bullets are used again and again rather than made anew. A health pickup
// walked into heals the player and goes back to its pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScenarioFixture.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponBehaviour.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "spawn/Pooling_Item.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

class WeaponsScenario : public scenarios::ScenarioFixture {};

TEST_F(WeaponsScenario, the_rifle_kills_an_enemy_with_pooled_bullets) {
    PlayerPrefs::SetString("Map", "Game_1");
    ASSERT_TRUE(engine().LoadSceneNow("Game_1"));
    Frames(2);
    ASSERT_TRUE(Character::ins && PoolingManager::ins && Pooling_Fx_Bullet::ins && Pooling_FX::ins);
    const Transform& player = Character::ins->GetTransform();
    Entity* enemy = PoolingManager::ins->InitModNpc(0, player.Position() + player.Forward() * 8.f);
    ASSERT_NE(enemy, nullptr);
    Frames(2);
    auto* brain = enemy->GetComponent<NPC_Charater_Control>();
    const float health = brain->health;
    const int rifle = FirstRifle();
    ASSERT_GT(rifle, 0) << "an automatic firearm in the inventory";
    ASSERT_NO_FATAL_FAILURE(Equip(rifle));

    // The trigger held down, the magazine topped up whenever it runs dry, for at most 6 s.
    // The map's pools start with instances: count the ones that are ever out.
    auto* weapon = Character::ins->equippedWeapon.Get();
    const auto& bullets = Pooling_Fx_Bullet::ins->data_Bullet.shotGun_List;
    const auto& blood = Pooling_FX::ins->data_Fx_blood.fx_List;
    const std::size_t bulletsAtStart = bullets.size();
    std::set<const void*> bulletsOut;
    int bleeding = 0;
    int spent = 0;
    Character::ins->IsShot(true);
    for (int f = 0; f < 360 && brain->stateNPC != StateNPC::die; ++f) {
        const int before = weapon->GetAmmunitionCurrent();
        Frames(1);
        spent += std::max(0, before - weapon->GetAmmunitionCurrent());
        if (!weapon->HasAmmunition()) weapon->FillAmmunition(0);
        for (const auto& b : bullets)
            if (b && b->ActiveSelf()) bulletsOut.insert(b.Get());
        for (const auto& splash : blood)
            if (splash && splash->GetEntity().ActiveSelf()) ++bleeding;
    }
    Character::ins->IsShot(false);
    Frames(30);
    EXPECT_EQ(brain->stateNPC, StateNPC::die);
    EXPECT_LT(brain->health, health);
    EXPECT_GT(bleeding, 0) << "hits bleed";
    EXPECT_GT(spent, int(bulletsOut.size())) << "more shots than bullets ever out: they are reused";
    EXPECT_EQ(bullets.size(), bulletsAtStart) << "the pool's own bullets were enough";
}

TEST_F(WeaponsScenario, a_health_pickup_heals_the_player_who_walks_into_it) {
    PlayerPrefs::SetString("Map", "Game_4");
    ASSERT_TRUE(engine().LoadSceneNow("Game_4"));
    Frames(2);
    ASSERT_TRUE(Character::ins && Pooling_Item::ins);
    auto* hp = Character::ins->GetEntity().GetComponent<Player_Hp>();
    ASSERT_NE(hp, nullptr);
    hp->hp = 300;
    const Transform& player = Character::ins->GetTransform();
    Transform* pickup = Pooling_Item::ins->GetItemHp(player.Position() + Vector3(0, 0.5f, 0));
    ASSERT_NE(pickup, nullptr);
    Frames(5);
    EXPECT_EQ(hp->hp, 400);
    EXPECT_FALSE(pickup->GetEntity().ActiveSelf());
}

}  // namespace
