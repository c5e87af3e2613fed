// What the game's projectiles do when they meet something: bullets and tool shots by the layer
// they meet, rockets (the player's own body ignored), explosions (a corpse only bleeds, sounds
// off leave them lying), the orbital beam grenade's column and the thrown grenade's damage by
// distance, with the effects they take from the pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SFXManager.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Grenade_Control.h"
#include "frontline/ThrownGrenade.h"
#include "frontline/legacy/ExplosionScript.h"
#include "frontline/legacy/Projectile.h"
#include "frontline/legacy/ProjectileScript.h"
#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Time.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Vector3;
namespace legacy = Solvane::Frontline::Legacy;

constexpr int kEnemy = 7;  // the kit's enemy and nextbot bodies
constexpr int kAlly = 0;   // the kit's ally bodies
constexpr int kOther = 3;  // neither
constexpr int kPlayer = 6;

// An effect that does nothing: the pools can place it and the tests can count it, and it never
// switches itself off.
std::shared_ptr<const platform::Template> Mark(const char* name) {
    return std::make_shared<platform::Template>(name, [](Entity&) {});
}

// A small fast body as the projectiles have, swept so it cannot pass through a thin wall.
platform::Rigidbody& Body(Entity& root, float radius) {
    root.AddComponent<platform::SphereCollider>().SetRadius(radius);
    auto& body = root.AddComponent<platform::Rigidbody>();
    // Without gravity a shot stays on its line, so a test can aim along z alone. A caller that
    // needs a drop turns it on again.
    body.SetUseGravity(false);
    // At 400 m/s a body covers 400 / 60 = 6.7 m in a frame, over a hundred times the thickness of
    // the 0.05 m wall.
    body.SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
    return body;
}

// Adds effect pools, targets and shots to the NPC world. BuildWithPools has to come first in a
// test, since it builds the world that the other helpers create things in and sets fx, which is
// null until then.
class ProjectileWorld : public NpcWorld {
  protected:
    void BuildWithPools(float enemyHealth = 1000) {
        WorldOptions options;
        options.enemy.health = enemyHealth;
        Build(options);
        Entity& holder = engine().ActiveScene().CreateEntity("Effect Pools");
        fx = &holder.AddComponent<Pooling_FX>();
        fx->data_Fx_blood._fx = Mark("Blood");
        fx->data_Fx_Concrete._fx = Mark("Concrete");
        fx->data_Fx_Explosion._fx = Mark("Explosion");
        // Gives the new pool component a frame before the first effect is asked of it.
        Frames(1);
    }
    // Counts the entries of the pool's list, active or not. An effect that is used again does not
    // raise it, so it equals the number of hits only while earlier effects are still in use.
    int Placed(const Data_Fx& kind) const { return int(kind.fx_List.size()); }
    // A thin wall across z = 5 on layer.
    Entity& Wall(int layer, const char* tag = "Untagged") {
        Entity& e = engine().ActiveScene().CreateEntity("Wall");
        e.SetLayer(layer);
        e.SetTag(tag);
        e.GetTransform().SetPosition({0, 1, 5});
        e.AddComponent<platform::BoxCollider>().SetSize({6, 4, 0.05f});
        return e;
    }
    // Something standing at z = 5: an enemy, an ally (with the tool effects when asked), or a
    // thin wall on another layer.
    Entity& Target(int layer, bool tools = false) {
        // The ground layer and kOther both end up with a wall; only kEnemy and kAlly give an NPC.
        Entity* npc = layer == kEnemy  ? Pools().InitCharacter({0, 0, 5})
                      : layer == kAlly ? Pools().InitAlly({0, 0, 5})
                                       : &Wall(layer);
        if (tools) npc->AddComponent<Npc_Tool_Control>();
        Frames(1);
        return *npc;
    }
    // A bullet (or tool shot) at `from` flying along +z at `speed`, as the weapons fire it.
    legacy::Projectile& Shot(State_Bullet state, Vector3 from = {0, 1, 0}, float speed = 400) {
        Entity& bullet = engine().ActiveScene().CreateEntity("Bullet");
        bullet.GetTransform().SetPosition(from);
        auto& projectile = bullet.AddComponent<legacy::Projectile>();
        projectile.rb = &Body(bullet, 0.02f);
        // The masks are bit sets, so layer 7 becomes 128 and the ally layer 0 becomes 1. A mask of
        // 0 would match no layer at all.
        projectile.layerNPC = 1u << kEnemy;
        projectile.layerDefault = 1u << kGround;
        projectile.layerAlly = 1u << kAlly;
        projectile.state = state;
        projectile.dameAttack = 35;
        // Set last, when the projectile already knows its layers, kind and damage.
        projectile.rb->SetVelocity({0, 0, speed});
        return projectile;
    }
    Pooling_FX* fx = nullptr;
};

// --- bullets and tool shots -------------------------------------------------------------------

struct ShotCase {
    const char* name;
    State_Bullet state;
    int layer;
    bool tools;
    // Whether the shot is switched off on contact; false means that it is still active after the
    // frames have run.
    bool bulletEnds;
    float healthLeft;  // of an enemy's 1000; ignored for others
    int blood, concrete;
};
// gtest finds this overload through the type's namespace and prints the name when a case fails;
// otherwise it would dump the bytes of the struct.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotTest : public ProjectileWorld, public testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, a_shot_does_what_its_kind_does_to_the_layer_it_meets) {
    const ShotCase& c = GetParam();
    BuildWithPools();
    Entity& target = Target(c.layer, c.tools);
    Entity& bullet = Shot(c.state).GetEntity();
    // Six frames are 0.1 s, or 40 m at 400 m/s, so a shot that nothing stops is far beyond the
    // target at z = 5.
    Frames(6);
    EXPECT_EQ(!bullet.ActiveSelf(), c.bulletEnds);
    // Health is compared for enemies only, because a wall has no NPC control to ask.
    if (c.layer == kEnemy) {
        EXPECT_EQ(Control(&target).health, c.healthLeft);
    }
    if (c.tools) {
        EXPECT_TRUE(Control(&target).isImmortality) << "the tool reached it";
    }
    EXPECT_EQ(Placed(fx->data_Fx_blood), c.blood);
    EXPECT_EQ(Placed(fx->data_Fx_Concrete), c.concrete);
}

constexpr State_Bullet kBullet = State_Bullet::bullet;
constexpr State_Bullet kTool = State_Bullet::tool_immortality;
// The enemy loses the 35 that Shot sets, 1000 - 35 = 965. Bullets and tool shots differ on the
// same layers: the world stops a bullet but not a tool shot, and an ally stops a tool shot but not
// a bullet. A tool shot leaves neither blood nor concrete.
INSTANTIATE_TEST_SUITE_P(
    Layers, ShotTest,
    testing::Values(
        ShotCase{"bullet_hurts_an_enemy_and_bleeds", kBullet, kEnemy, false, true, 965, 1, 0},
        ShotCase{"bullet_stops_in_a_thin_wall_of_the_world", kBullet, kGround, false, true, 0, 0,
                 1},
        ShotCase{"bullet_is_not_stopped_by_another_layer", kBullet, kOther, false, false, 0, 0, 0},
        ShotCase{"bullet_does_nothing_to_an_ally", kBullet, kAlly, false, false, 0, 0, 0},
        ShotCase{"tool_shot_hands_its_tool_to_an_enemy", kTool, kEnemy, true, true, 1000, 0, 0},
        ShotCase{"tool_shot_ends_on_an_ally_without_tools", kTool, kAlly, false, true, 0, 0, 0},
        ShotCase{"tool_shot_flies_on_past_a_wall", kTool, kGround, false, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A bullet fired through a crowd from far off: an ally in front does not stop it, and of the
// enemies packed behind (closer together than one physics step of its flight, even at double
// speed) only the first on its line is hit, once.
class CrowdShotTest : public ProjectileWorld, public testing::WithParamInterface<float> {};

TEST_P(CrowdShotTest, a_bullet_through_a_crowd_hits_the_first_body_on_its_line) {
    const float timeScale = GetParam();
    BuildWithPools();
    Entity* ally = Pools().InitAlly({0, 0, 3});
    std::vector<Entity*> enemies;
    for (float z : {6.f, 7.2f, 8.4f}) enemies.push_back(Pools().InitCharacter({0, 0, z}));
    Frames(1);
    // Noted and not assumed, since the world options set the health of enemies only.
    const float allyHealth = Control(ally).health;
    platform::Time::SetTimeScale(timeScale);
    Entity& bullet = Shot(kBullet, {0, 1, -20}).GetEntity();
    // Ten frames carry the bullet up to 67 m at scale 1, and the first enemy is 26 m from the
    // muzzle.
    Frames(10);
    // Put back before the checks, because the scale 0 case returns early.
    platform::Time::SetTimeScale(1);
    if (timeScale == 0) {
        EXPECT_TRUE(bullet.ActiveSelf()) << "a paused bullet stays where it was fired";
        EXPECT_EQ(bullet.GetTransform().Position(), Vector3(0, 1, -20));
        EXPECT_EQ(Control(enemies[0]).health, 1000);
        return;
    }
    EXPECT_FALSE(bullet.ActiveSelf()) << "the bullet ended on the first enemy";
    EXPECT_EQ(Control(ally).health, allyHealth);
    EXPECT_EQ(Control(enemies[0]).health, 965);
    EXPECT_EQ(Control(enemies[1]).health, 1000);
    EXPECT_EQ(Control(enemies[2]).health, 1000);
    EXPECT_EQ(Placed(fx->data_Fx_blood), 1);
    // 0.6 is half of the 1.2 m between two enemies, so a bullet that ended on the second one, at
    // 7.2, would fail here.
    EXPECT_NEAR(bullet.GetTransform().Position().z, 6, 0.6f) << "it stopped where it hit";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CrowdShotTest, testing::Values(0.f, 1.f, 2.f),
                         [](const auto& info) {
                             // Cast to int because a float would bring a decimal point into the
                             // test name, which gtest does not accept.
                             return "scale_" + std::to_string(int(info.param));
                         });

// --- rockets ----------------------------------------------------------------------------------

class RocketTest : public ProjectileWorld {
  protected:
    legacy::ProjectileScript& Rocket() {
        Entity& e = engine().ActiveScene().CreateEntity("Rocket");
        e.GetTransform().SetPosition({0, 1, 0});
        auto& rocket = e.AddComponent<legacy::ProjectileScript>();
        rocket.rb = &Body(e, 0.1f);
        rocket.rb->SetMass(50);
        rocket.layerNpc = 1u << kEnemy;
        rocket.layerDefault = 1u << kGround;
        rocket.dameattack = 120;
        // The same speed and line as a bullet, so six frames are again more than enough to reach z
        // = 5.
        rocket.rb->SetVelocity({0, 0, 400});
        return rocket;
    }
};

TEST_F(RocketTest, a_rocket_explodes_on_the_world_and_on_an_npc_which_it_hurts) {
    BuildWithPools();
    Entity& enemy = Target(kEnemy);
    legacy::ProjectileScript& first = Rocket();
    Frames(6);
    EXPECT_FALSE(first.GetEntity().ActiveSelf());
    EXPECT_TRUE(first.hasCollided);
    // 1000 less the rocket's own 120.
    EXPECT_EQ(Control(&enemy).health, 880);
    EXPECT_TRUE(first.rb->IsKinematic()) << "out of the pool it lies still";
    // The wall is about to stand at the same z = 5, so the enemy has to go or it would set off the
    // second rocket as well.
    enemy.SetActive(false);
    Wall(kGround);
    Frames(1);
    legacy::ProjectileScript& second = Rocket();
    Frames(6);
    EXPECT_FALSE(second.GetEntity().ActiveSelf());
    // The first explosion is a bare mark that stays active, so the second one needs an entry of
    // its own.
    EXPECT_EQ(Placed(fx->data_Fx_Explosion), 2);
    EXPECT_EQ(Placed(fx->data_Fx_blood), 0) << "a rocket leaves the explosion, not blood";
}

// The rocket meets one wall twice, and only the tag changes in between. That shows the tag to be
// what protects the player, since the layer is in the rocket's mask both times.
TEST_F(RocketTest, a_rocket_fired_into_the_players_own_body_is_not_set_off) {
    BuildWithPools();
    Entity& player = Wall(kGround, "Player");  // the player's body, on a layer that sets it off
    legacy::ProjectileScript& rocket = Rocket();
    Frames(6);
    EXPECT_TRUE(rocket.GetEntity().ActiveSelf());
    EXPECT_FALSE(rocket.hasCollided);
    EXPECT_EQ(Placed(fx->data_Fx_Explosion), 0);
    player.SetTag("Untagged");
    // Back to the start at full speed, as the first meeting with the wall may have changed both.
    // The same rocket can still go off because hasCollided stayed false.
    rocket.GetTransform().SetPosition({0, 1, 0});
    rocket.rb->SetVelocity({0, 0, 400});
    Frames(6);
    EXPECT_FALSE(rocket.GetEntity().ActiveSelf()) << "the same wall untagged sets it off";
}

// --- explosions -------------------------------------------------------------------------------

class ExplosionTest : public ProjectileWorld {
  protected:
    // The explosion template: a blast sphere on a body the blast cannot move.
    void UseExplosionTemplate() {
        // Replaces the bare mark set by BuildWithPools, so it must be called after it. The
        // function runs on each new instance, which gets its own sphere, body and script.
        fx->data_Fx_Explosion._fx =
            std::make_shared<platform::Template>("Explosion", [](Entity& e) {
                auto& sphere = e.AddComponent<platform::SphereCollider>();
                sphere.SetRadius(1.5f);
                auto& body = e.AddComponent<platform::Rigidbody>();
                body.SetUseGravity(false);
                body.SetConstraints(platform::RigidbodyConstraints::FreezeAll);
                e.AddComponent<legacy::ExplosionScript>().layerNPC = 1u << kEnemy;
            });
    }
};

TEST_F(ExplosionTest, an_explosion_kills_a_living_npc_and_only_bleeds_a_dead_one) {
    BuildWithPools();
    UseExplosionTemplate();
    // The dead NPC stands at x = 10, far outside the 1.5 m sphere of the first explosion at x =
    // 0.5.
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        Entity* npc = Pools().InitCharacter({dead ? 10.f : 0.f, 0, 0});
        Frames(1);
        NPC_Charater_Control& brain = Control(npc);
        if (dead) {
            // A body that still stands as it falls: its capsule is not switched off yet.
            brain.colliderNpc = {};
            // Takes the whole 1000, so the NPC is dead before the blast reaches it.
            brain.HitHealth(1000, false);
        }
        // Read after any killing blow, so the comparison below covers the explosion alone.
        const float before = brain.health;
        const int blood = Placed(fx->data_Fx_blood);
        // Half a metre to the side at chest height puts the body inside the blast sphere from the
        // start.
        fx->GetFxExplosion(npc->GetTransform().Position() + Vector3(0.5f, 1, 0));
        Frames(3);
        EXPECT_EQ(Placed(fx->data_Fx_blood), blood + 1);
        EXPECT_EQ(brain.stateNPC, StateNPC::die);
        // The living one loses 1000, which is all it had, while the dead one must not lose any
        // more.
        EXPECT_EQ(brain.health, dead ? before : before - 1000);
    }
}

TEST_F(ExplosionTest, with_sound_effects_off_explosions_stay_and_pile_up) {
    BuildWithPools();
    UseExplosionTemplate();
    SFXManager& sound = engine().ActiveScene().CreateEntity("Sound").AddComponent<SFXManager>();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        sound.isSFX = on;
        // The first pass leaves one inactive explosion in the list. Reusing it would spoil the
        // count of the second pass.
        fx->data_Fx_Explosion.fx_List.clear();
        for (int i = 0; i < 3; ++i) {
            fx->GetFxExplosion({float(i) * 3, 30, 0});
            // Long enough for an explosion to end while sounds are on. The next one then takes
            // over the same entry, which is why three explosions leave a list of 1 with none
            // active; with sounds off each needs a new entry.
            RunFor(3.1f);
        }
        EXPECT_EQ(Placed(fx->data_Fx_Explosion), on ? 1 : 3);
        int active = 0;
        for (auto& e : fx->data_Fx_Explosion.fx_List) active += e->GetEntity().ActiveSelf();
        EXPECT_EQ(active, on ? 0 : 3);
    }
}

// --- the orbital strike's beam grenade --------------------------------------------------------

struct BeamCase {
    // The beam burns once a frame, not per second of game time. Its 4 s last 240 frames at scale 1
    // but only 120 at scale 2, so the damage falls from 120000 to 60000.
    float timeScale;
    int beamFrames;  // 60 fps frames of a 4 s beam of game time
};

class BeamTest : public ProjectileWorld, public testing::WithParamInterface<BeamCase> {
  protected:
    Grenade_Control& Grenade(Vector3 at) {
        Entity& e = engine().ActiveScene().CreateEntity("Beam Grenade");
        e.SetActive(false);  // set up as a template is, then handed out
        e.GetTransform().SetPosition(at);
        auto& grenade = e.AddComponent<Grenade_Control>();
        grenade.rigidbody = &Body(e, 0.1f);
        // Body turns gravity off, but this grenade has to drop and stick to the ground before it
        // charges.
        grenade.rigidbody->SetUseGravity(true);
        // The sphere was added by Body, so it can only be fetched after that call.
        grenade.collider = e.GetComponent<platform::SphereCollider>();
        grenade.size_dame = 1;
        grenade.high_dame = 10;
        grenade.layerDefault = 1u << kGround;
        grenade.layerNpc = 1u << kEnemy;
        grenade.layerPlayer = 1u << kPlayer;
        Entity& charge = e.CreateChild("Charge");
        grenade.laserfx = &charge;
        grenade.lineRenderer = &e.AddComponent<platform::LineRenderer>();
        // Enabled only now, with the fields and children in place, so that code run on enabling
        // finds them.
        e.SetActive(true);
        return grenade;
    }
    Player_Hp& PlayerAt(Vector3 at) {
        Entity& e = engine().ActiveScene().CreateEntity("Player Body");
        e.SetLayer(kPlayer);
        e.GetTransform().SetPosition(at);
        auto& capsule = e.AddComponent<platform::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        capsule.SetHeight(2);
        // Kinematic, so the body neither falls nor gets pushed away from the beam.
        e.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        auto& hp = e.AddComponent<Player_Hp>();
        hp.pos_fly_die = &e.CreateChild("Chest").GetTransform();
        hp.pos_fly_die->SetLocalPosition({0, 1, 0});
        // Far more than the 120000 that a full beam takes, so the player lives through it and each
        // burning frame can be counted.
        hp.hp = 1e6f;
        return hp;
    }
};

TEST_P(BeamTest, the_beam_burns_500_a_frame_for_four_seconds_on_an_npc_or_the_player) {
    const BeamCase& c = GetParam();
    BuildWithPools(1e6f);
    Entity* npc = Pools().InitCharacter({0, 0, 0});
    // Ten metres away from the NPC, so that each grenade reaches only one of the two.
    Player_Hp& player = PlayerAt({10, 0, 0});
    Frames(1);
    platform::Time::SetTimeScale(c.timeScale);
    // The offset of 0.7 m lets the grenade land beside the body and not on it, yet close enough
    // for the beam to reach.
    for (const Vector3 under : {Vector3(0.7f, 0.3f, 0), Vector3(10.7f, 0.3f, 0)}) {
        const bool onPlayer = under.x > 5;
        SCOPED_TRACE(onPlayer ? "player" : "npc");
        Grenade_Control& grenade = Grenade(under);
        // RunFor counts real seconds, so lengths of game time are divided by the scale: 0.5 s
        // becomes 0.25 s at scale 2.
        RunFor(0.5f / c.timeScale);  // lands and sticks
        const float npcStart = Control(npc).health;
        // Measures the loss of whichever target this round is about, from 1e6 for the player and
        // from the reading just taken for the NPC.
        auto hurt = [&] { return onPlayer ? 1e6f - player.hp : npcStart - Control(npc).health; };
        EXPECT_TRUE(grenade.rigidbody->IsKinematic());
        RunFor(1.4f / c.timeScale);
        EXPECT_FALSE(grenade.lineRenderer->Enabled()) << "still charging";
        EXPECT_TRUE(grenade.laserfx->ActiveSelf());
        EXPECT_EQ(hurt(), 0);
        // Brings the total to 0.5 + 1.4 + 4.6 = 6.5 s of game time, which leaves room for the rest
        // of the charge and the whole 4 s beam.
        RunFor(4.6f / c.timeScale);
        EXPECT_FALSE(grenade.GetEntity().ActiveSelf()) << "back to its pool";
        // Allows two frames of burn either way, for where the start and end of the beam fall
        // between frames.
        EXPECT_NEAR(hurt(), 500.f * float(c.beamFrames), 500.f * 2);
    }
    platform::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BeamTest, testing::Values(BeamCase{1, 240}, BeamCase{2, 120}),
                         [](const auto& info) {
                             return "time_scale_" + std::to_string(int(info.param.timeScale));
                         });

TEST_F(BeamTest, at_time_scale_0_a_beam_grenade_never_burns) {
    BuildWithPools();
    Entity* npc = Pools().InitCharacter({0, 0, 0});
    Frames(1);
    platform::Time::SetTimeScale(0);
    Grenade_Control& grenade = Grenade({0.7f, 0.3f, 0});
    // Ten real seconds, longer than landing, charge and beam take together at scale 1.
    RunFor(10);
    EXPECT_FALSE(grenade.isAttack);
    EXPECT_EQ(Control(npc).health, 1000);
    platform::Time::SetTimeScale(1);
}

// --- the thrown grenade -----------------------------------------------------------------------

class ThrownGrenadeTest : public ProjectileWorld {
  protected:
    Solvane::Frontline::ThrownGrenade& Grenade(Vector3 at, float fuse = 2.5f) {
        Entity& e = engine().ActiveScene().CreateEntity("Grenade");
        e.SetActive(false);  // set up as a template is, then handed out
        e.GetTransform().SetPosition(at);
        auto& grenade = e.AddComponent<Solvane::Frontline::ThrownGrenade>();
        grenade.rb = &Body(e, 0.08f);
        // With no throw the grenade starts without a push, so the distances in the tests can be
        // measured from where it is placed.
        grenade.throwSpeed = 0;
        grenade.throwLift = 0;
        grenade.layerNpc = 1u << kEnemy;
        grenade.layerPlayer = 1u << kPlayer;
        // The blast pushes what lies on this layer, which is the one the crate is put on.
        grenade.layerBodies = 1u << kOther;
        grenade.fuse = fuse;
        e.SetActive(true);
        return grenade;
    }
};

TEST_F(ThrownGrenadeTest, the_blast_hurts_npcs_by_distance_and_pushes_loose_bodies) {
    BuildWithPools();
    // Distances from the blast to the near side of each NPC's body (0.4 m in front of its
    // middle): full damage at the centre, falling evenly to none at 7 m.
    const std::vector<float> gaps = {0.5f, 3.5f, 6.5f, 7.5f};
    std::vector<Entity*> npcs;
    // They stand one behind the other, and each is still expected to take the damage of its own
    // distance: a body in front does not shield the next.
    for (const float gap : gaps) npcs.push_back(Pools().InitCharacter({0, 0, gap + 0.4f}));
    Entity& crate = engine().ActiveScene().CreateEntity("Crate");
    crate.SetLayer(kOther);
    // To the left of the blast, so a push away from it shows as a negative x speed.
    crate.GetTransform().SetPosition({-2, 0.5f, 0});
    crate.AddComponent<platform::BoxCollider>();
    auto& crateBody = crate.AddComponent<platform::Rigidbody>();
    Frames(1);
    auto& grenade = Grenade({0, 0.5f, 0}, 0.5f);
    // Just past the 0.5 s fuse, so the crate's speed is read soon after the push.
    RunFor(0.6f);
    EXPECT_FALSE(grenade.GetEntity().ActiveSelf());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE(gaps[i]);
        // Worked through: 240 x (1 - 0.5 / 7) = 222.9, then 120 at 3.5 m and 17.1 at 6.5 m. At 7.5
        // m the formula would go below zero, hence the separate case for 7 m and beyond.
        const float expected = gaps[i] >= 7 ? 0 : 240.f * (1 - gaps[i] / 7);
        EXPECT_NEAR(1000 - Control(npcs[i]).health, expected, 1.f);
    }
    EXPECT_LT(crateBody.Velocity().x, -0.5f) << "pushed away from the blast";
    EXPECT_EQ(Placed(fx->data_Fx_Explosion), 1);
}

TEST_F(ThrownGrenadeTest, the_fuse_burns_in_game_time) {
    BuildWithPools();
    struct Case {
        float timeScale, realSecondsToBlast;
    };
    // The fuse keeps its default of 2.5 s of game time, which at scale 2 passes in 2.5 / 2 = 1.25
    // real seconds.
    for (const Case c : {Case{1, 2.5f}, Case{2, 1.25f}}) {
        SCOPED_TRACE(c.timeScale);
        platform::Time::SetTimeScale(c.timeScale);
        auto& grenade = Grenade({0, 0.5f, 0});
        // Stops two frames short of the blast; the three frames run next end one frame after it.
        // The fuse is thus pinned to within a few frames.
        RunFor(c.realSecondsToBlast - 2.f / 60.f);
        EXPECT_TRUE(grenade.GetEntity().ActiveSelf()) << "a frame early";
        RunFor(3.f / 60.f);
        EXPECT_FALSE(grenade.GetEntity().ActiveSelf());
    }
    platform::Time::SetTimeScale(0);
    auto& frozen = Grenade({0, 0.5f, 0});
    // Twice the fuse in real time, during which no game time passes.
    RunFor(5);
    EXPECT_TRUE(frozen.GetEntity().ActiveSelf());
    platform::Time::SetTimeScale(1);
}

}  // namespace
