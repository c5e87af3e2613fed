// NPC strikes on the player: they land on the player's health, and the player's death sends
// every enemy back to idle.
#include <gtest/gtest.h>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

class PlayerHitTest : public NpcWorld {
  protected:
    // An enemy beside the player, told to fight, with the player as its opponent.
    NPC_Charater_Control& EnemyOnThePlayer() {
        WorldOptions o = PlayerAt(Vector3(1, 0, 0));
        o.playerHealth = true;
        Build(o);
        auto* enemy = Pools().InitCharacter({0, 0, 0});
        Thinks(1);
        Pools().InitNPCAttack(true);
        Thinks(1);
        auto& brain = Control(enemy);
        EXPECT_EQ(brain.AttackTarget(), &Solvane::Frontline::Character::ins->GetTransform());
        return brain;
    }
    Player_Hp& Hp() { return *Solvane::Frontline::Character::ins->GetComponent<Player_Hp>(); }
};

TEST_F(PlayerHitTest, the_enemys_melee_lands_its_records_attack_on_the_player) {
    auto& brain = EnemyOnThePlayer();
    Thinks(10);
    const float lost = 500.f - Hp().hp;
    EXPECT_GE(lost, 20.f) << "a strike every 0.5 s";
    EXPECT_FLOAT_EQ(lost / 10.f, static_cast<float>(static_cast<int>(lost / 10.f)))
        << "whole strikes of 10";

    brain.npc_Attack->SetEnabled(false);
    const float before = Hp().hp;
    brain.HitAttackTarget(25);
    EXPECT_FLOAT_EQ(Hp().hp, before - 25.f);
}

TEST_F(PlayerHitTest, the_players_death_sends_every_enemy_to_idle) {
    auto& brain = EnemyOnThePlayer();
    ASSERT_NE(brain.stateNPC, StateNPC::idle);
    Hp().hp = 10;
    brain.HitAttackTarget(25);
    EXPECT_FALSE(Hp().GetEntity().ActiveSelf()) << "the player died";
    EXPECT_EQ(brain.stateNPC, StateNPC::idle);
    Thinks(5);
    EXPECT_EQ(brain.stateNPC, StateNPC::idle) << "no fight until the next fight command";
}

}  // namespace
