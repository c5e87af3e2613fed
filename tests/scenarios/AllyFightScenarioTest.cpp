// Melee on the battleship's open main deck, starboard of the aft ramp: every ally kind against
// every enemy and nextbot kind, the opponent standing or walking, lands a hit per swing at its
// attack rate; and every enemy and nextbot kind strikes the player from outside the player's
// body. Both sides have all the health they need, so each fight lasts as long as the case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/templates/PlayerRig.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Enums.h"
#include "npc/Ally_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

constexpr float kDeck = 4.f;  // the main deck's height
constexpr float kFrame = 1.f / 60.f;
constexpr float kBigHealth = 1e6f;

float Flat(const Vector3& a, const Vector3& b) {
    return math::Magnitude(Vector3(b.x - a.x, 0, b.z - a.z));
}

class FightScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        pooling = PoolingManager::ins.Get();
        // The framework traces its sounds at error level: placements and strikes.
        ExpectError("spawn_place");
        ExpectError("attack");
        Frames(5);
    }
    // One of kind index of side at p, on its first frame, with all the health it needs.
    /// count enemies of every kind in turn, in rows over the deck ahead of the player, told
    /// to fight.
    std::vector<NPC_Charater_Control*> EnemiesAhead(int count) {
        std::vector<NPC_Charater_Control*> crowd;
        for (int i = 0; i < count; ++i)
            crowd.push_back(
                &Place(TitleNpc::enemy, i % Kinds(TitleNpc::enemy),
                       {-10.f + float(i % 10) * 2.f, kDeck, -20.f + float(i / 10) * 2.f}));
        pooling->InitNPCAttack(false);
        return crowd;
    }
    NPC_Charater_Control& Place(TitleNpc side, int index, Vector3 p) {
        pooling->id_data = index;
        Entity* npc = side == TitleNpc::alliance ? pooling->InitAlly(p)
                      : side == TitleNpc::enemy  ? pooling->InitCharacter(p)
                                                 : pooling->InitNextBox(p);
        EXPECT_TRUE(npc);
        Frames(1);
        auto& control = *npc->GetComponent<NPC_Charater_Control>();
        control.health = kBigHealth;
        return control;
    }
    // Every NPC back in its pool.
    void Clear() {
        for (auto* list : {&pooling->npcpool, &pooling->nextboxpool, &pooling->allypool})
            for (auto& e : *list) e->SetActive(false);
        Frames(2);
    }
    int Kinds(TitleNpc side) const {
        return int(side == TitleNpc::enemy     ? pooling->dataPoolings.size()
                   : side == TitleNpc::nextbox ? pooling->dataPoolingNextBox.size()
                                               : pooling->dataPoolingAlly.size());
    }
    void AllyLandsHitsAtItsRate(bool walking);
    PoolingManager* pooling = nullptr;
};

// An ally's hits come one per swing, and the swing is paced to the record's rate plus a short
// slack (Ally_Attack::kSwingSlack) that keeps each hit on its own swing: after the first hit
// the next ones follow every rate + slack seconds, give or take the frame and the physics step
// in which the hand is seen to meet the body. A walking opponent may step out of reach for a
// moment, which costs its swing.
void FightScenario::AllyLandsHitsAtItsRate(bool walking) {
    constexpr float kWatch = 9.f;                // seconds watched after the first hit
    constexpr float kFirstHitWithin = 3.f;       // seconds from the fight command
    constexpr float kSeen = 2 * kFrame + 0.02f;  // a hit seen late by a frame and a step, or early
    constexpr float kWalkRadius = 1.5f, kWalkSpeed = 1.2f;  // the walking opponent's circle
    const Vector3 allyAt(6, kDeck, -36), foeAt(6, kDeck, -32);
    for (TitleNpc side : {TitleNpc::enemy, TitleNpc::nextbox})
        for (int a = 0; a < Kinds(TitleNpc::alliance); ++a)
            for (int f = 0; f < Kinds(side); ++f) {
                NPC_Charater_Control& ally = Place(TitleNpc::alliance, a, allyAt);
                NPC_Charater_Control& foe = Place(side, f, foeAt);
                SCOPED_TRACE(ally.GetEntity().Name() + " against " + foe.GetEntity().Name());
                // The opponent only stands or walks: its own fighting is another case.
                foe.SetEnabled(false);
                pooling->InitNPCAttack(false);
                const float rate = ally.character_Data->attack_rate;
                const float swing = rate + Ally_Attack::kSwingSlack;
                const double start = Time::GameTimeAsDouble();
                std::vector<double> hits;
                float worstFacing = 1;
                for (float t = 0; hits.empty() ? t < kFirstHitWithin
                                               : Time::GameTimeAsDouble() - hits[0] < kWatch;
                     t += kFrame) {
                    if (walking) {
                        const float angle = t * kWalkSpeed / kWalkRadius;
                        foe.GetTransform().SetPosition(
                            foeAt + Vector3(std::sin(angle), 0, std::cos(angle) - 1) * kWalkRadius);
                    }
                    const float before = foe.health;
                    Frames(1);
                    if (foe.health < before) hits.push_back(Time::GameTimeAsDouble());
                    if (ally.stateNPC == StateNPC::attack && !hits.empty()) {
                        Vector3 to = foe.GetTransform().Position() - ally.GetTransform().Position();
                        to.y = 0;
                        worstFacing = std::min(
                            worstFacing,
                            math::Dot(math::Normalized(to), ally.GetTransform().Forward()));
                    }
                }
                ASSERT_FALSE(hits.empty()) << "no hit within " << kFirstHitWithin << " s";
                EXPECT_LT(hits[0] - start, kFirstHitWithin);
                for (std::size_t i = 1; i < hits.size(); ++i) {
                    const double gap = hits[i] - hits[i - 1];
                    EXPECT_GE(gap, rate - 1e-3) << "hit " << i << " sooner than the rate";
                    if (!walking) {
                        EXPECT_LE(gap, swing + kSeen) << "hit " << i << " missed a swing";
                    }
                }
                const int expected = int(std::floor(kWatch / swing)) + 1;
                EXPECT_GE(int(hits.size()), expected - (walking ? 1 : 0));
                EXPECT_LE(int(hits.size()), expected + 1);
                EXPECT_GT(worstFacing, 0.8f) << "struck while not facing its opponent";
                // It stands off by both bodies and a short gap, no closer than their radii (a
                // walker pushed round by the test may walk into it).
                if (!walking) {
                    EXPECT_GE(Flat(ally.GetTransform().Position(), foe.GetTransform().Position()),
                              NPC_Charater_Control::BodyRadius(ally.GetEntity()) +
                                  NPC_Charater_Control::BodyRadius(foe.GetEntity()) - 0.01f);
                }
                foe.SetEnabled(true);
                Clear();
            }
}

TEST_F(FightScenario, EveryAllyKindLandsAHitPerSwingOnEveryStandingEnemyAndNextbot) {
    AllyLandsHitsAtItsRate(false);
}

TEST_F(FightScenario, EveryAllyKindLandsItsHitsOnEveryWalkingEnemyAndNextbot) {
    AllyLandsHitsAtItsRate(true);
}

TEST_F(FightScenario, EnemiesAndNextbotsStrikeThePlayerAtTheirRateFromWhereItSeesAllOfThem) {
    // A crowd of each kind comes at the player standing on the deck, all from one side of
    // the aft ramp. Each striker keeps out of the player's body and stands where the player
    // sees the whole of it. The player's health is topped up each frame so that it lives through
    // every case.
    constexpr int kCrowd = 12;
    constexpr float kWatch = 8.f;
    Entity& player = Find("Player");
    auto& hp = *player.GetComponent<Player_Hp>();
    // The near plane's corners, on the widest phone screen (21:9), lie inside the player's
    // capsule: a body kept outside the capsule is never cut open by the near plane.
    const Camera& eye = *Find("Main Camera").GetComponent<Camera>();
    const float nearHalf =
        eye.NearClipPlane() * std::tan(eye.FieldOfView() * 0.5f * math::kDeg2Rad);
    const float nearCorner =
        math::Magnitude(Vector3(nearHalf * 21.f / 9.f, nearHalf, eye.NearClipPlane()));
    EXPECT_LT(Flat(eye.GetTransform().Position(), player.GetTransform().Position()) + nearCorner,
              content::templates::kPlayerRadius);
    for (TitleNpc side : {TitleNpc::enemy, TitleNpc::nextbox})
        for (int f = 0; f < Kinds(side); ++f) {
            std::vector<NPC_Charater_Control*> crowd;
            for (int i = 0; i < kCrowd; ++i)
                crowd.push_back(
                    &Place(side, f, {3.5f + float(i / 2), kDeck, -26.f - 2.f * float(i % 2)}));
            SCOPED_TRACE(crowd[0]->GetEntity().Name());
            pooling->InitNPCAttack(false);
            const float rate = crowd[0]->character_Data->attack_rate;
            const float dame = crowd[0]->character_Data->attack;
            const float reach = NPC_Charater_Control::BodyRadius(crowd[0]->GetEntity()) +
                                content::templates::kPlayerRadius;
            float closest = 1e9f, damage = 0, widest = 0;
            int striking = 0;
            for (float t = 0; t < kWatch; t += kFrame) {
                hp.hp = Player_Hp::kMaxHp;
                Frames(1);
                damage += Player_Hp::kMaxHp - hp.hp;
                for (auto* npc : crowd) {
                    if (npc->stateNPC != StateNPC::attack) continue;
                    ++striking;
                    closest = std::min(closest, Flat(npc->GetTransform().Position(),
                                                     player.GetTransform().Position()));
                    // How much of the view's height its body takes, looked at straight on.
                    const float tall = npc->navMesh->height;
                    const float away =
                        math::Distance(eye.GetTransform().Position(),
                                       npc->GetTransform().Position() + Vector3(0, tall / 2, 0));
                    widest = std::max(widest, 2 * std::atan(tall / 2 / away) * math::kRad2Deg);
                }
            }
            ASSERT_GT(striking, 0) << "nobody struck";
            EXPECT_GE(closest, reach - 0.01f) << "a striking body came into the player's";
            EXPECT_LT(widest, eye.FieldOfView()) << "a striker fills the view";
            // Each striker lands a hit every rate seconds while it strikes, less the part of a
            // rate each one's last strike leaves unfinished.
            const float hits = damage / dame;
            const float expected = float(striking) * kFrame / rate;
            EXPECT_GE(hits, expected - kCrowd) << "the strikes do not land from where they stop";
            EXPECT_LE(hits, expected + kCrowd);
            Clear();
        }
}

TEST_F(FightScenario, FortyAttackersOfThePlayerStandRoundItAndNotInOneAnother) {
    // Forty enemies of every kind, placed over the deck ahead, all come at the standing
    // player. Once they have arrived, two bodies may press into each other while those
    // waiting behind the rings shuffle round (some of them on the ramp behind the player), but
    // none stands in another for long.
    constexpr int kCrowd = 40;
    constexpr float kSettle = 5.f, kWatch = 10.f;
    constexpr float kLongest = 3.f;  // seconds
    Entity& player = Find("Player");
    auto& hp = *player.GetComponent<Player_Hp>();
    const std::vector<NPC_Charater_Control*> crowd = EnemiesAhead(kCrowd);
    std::vector<float> overlapFor(kCrowd * kCrowd, 0), longest(overlapFor);
    for (float t = 0; t < kSettle + kWatch; t += kFrame) {
        hp.hp = Player_Hp::kMaxHp;
        Frames(1);
        if (t < kSettle) continue;
        for (int a = 0; a < kCrowd; ++a)
            for (int b = a + 1; b < kCrowd; ++b) {
                const float bodies = NPC_Charater_Control::BodyRadius(crowd[a]->GetEntity()) +
                                     NPC_Charater_Control::BodyRadius(crowd[b]->GetEntity());
                const bool overlap = Flat(crowd[a]->GetTransform().Position(),
                                          crowd[b]->GetTransform().Position()) < bodies - 0.05f;
                float& run = overlapFor[a * kCrowd + b];
                run = overlap ? run + kFrame : 0;
                longest[a * kCrowd + b] = std::max(longest[a * kCrowd + b], run);
            }
    }
    int longOverlaps = 0;
    for (float l : longest) longOverlaps += l > kLongest;
    EXPECT_EQ(longOverlaps, 0) << "pairs of bodies standing in one another";
    // The first ring round the player is taken: five to six bodies fit round it.
    int striking = 0;
    for (auto* npc : crowd) striking += npc->stateNPC == StateNPC::attack;
    EXPECT_GE(striking, 5);
}

TEST_F(FightScenario, ThoseWaitingBehindThePlayersAttackersGoRoundAndTakeAPlaceThatFrees) {
    // Forty enemies come at the standing player; the first ring holds a few of them. The rest
    // do not stand in a queue: each keeps going round, and one of them strikes soon after a
    // striker falls.
    constexpr int kCrowd = 40;
    constexpr float kSettle = 5.f, kWatch = 12.f;
    constexpr float kStill = 4.f, kProgress = 0.5f;  // as a player would see one stand
    Entity& player = Find("Player");
    auto& hp = *player.GetComponent<Player_Hp>();
    const std::vector<NPC_Charater_Control*> crowd = EnemiesAhead(kCrowd);
    std::vector<Vector3> anchor(kCrowd);
    std::vector<float> still(kCrowd, 0);
    for (float t = 0; t < kSettle + kWatch; t += kFrame) {
        hp.hp = Player_Hp::kMaxHp;
        Frames(1);
        for (int i = 0; i < kCrowd; ++i) {
            const Vector3 at = crowd[i]->GetTransform().Position();
            if (t < kSettle || crowd[i]->stateNPC != StateNPC::move ||
                Flat(at, anchor[i]) > kProgress) {
                anchor[i] = at;
                still[i] = 0;
            } else if ((still[i] += kFrame) > kStill) {
                ADD_FAILURE() << "waiting for a place, " << crowd[i]->GetEntity().Name()
                              << " stands at " << at.x << ", " << at.z << " heading for "
                              << crowd[i]->navMesh->Destination().x << ", "
                              << crowd[i]->navMesh->Destination().z << " at t=" << t;
                still[i] = -1e9f;  // once each
            }
        }
    }
    // A striker falls: within a few seconds one of those waiting strikes in its place.
    int strikers = 0;
    NPC_Charater_Control* fallen = nullptr;
    for (auto* npc : crowd)
        if (npc->stateNPC == StateNPC::attack) {
            ++strikers;
            fallen = npc;
        }
    ASSERT_TRUE(fallen);
    ASSERT_LT(strikers, kCrowd) << "nobody waits";
    fallen->HitHealth(1e6f, false);
    int after = 0;
    for (float t = 0; t < 3.f && after < strikers; t += kFrame) {
        hp.hp = Player_Hp::kMaxHp;
        Frames(1);
        after = 0;
        for (auto* npc : crowd) after += npc->stateNPC == StateNPC::attack;
    }
    EXPECT_GE(after, strikers) << "the freed place stays empty";
}

TEST_F(FightScenario, AnAllysSwingKeepsItsRateInGameTimeAtDoubleSpeedAndHoldsWhenPaused) {
    // A Guardian on a standing Trooper: at time scale 2 its hits still come every rate and
    // slack of game time; at time scale 0 none comes.
    NPC_Charater_Control& ally = Place(TitleNpc::alliance, 0, {6, kDeck, -36});
    NPC_Charater_Control& foe = Place(TitleNpc::enemy, 0, {6, kDeck, -32});
    foe.SetEnabled(false);
    pooling->InitNPCAttack(false);
    const float swing = ally.character_Data->attack_rate + Ally_Attack::kSwingSlack;
    Time::SetTimeScale(2);
    std::vector<double> hits;
    for (int f = 0; f < 6 * 60; ++f) {
        const float before = foe.health;
        Frames(1);
        if (foe.health < before) hits.push_back(Time::GameTimeAsDouble());
    }
    ASSERT_GE(hits.size(), 9u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_GE(hits[i] - hits[i - 1], ally.character_Data->attack_rate - 1e-3) << i;
        EXPECT_LE(hits[i] - hits[i - 1], swing + 2 * 2 * kFrame + 0.02f) << i;
    }
    Time::SetTimeScale(0);
    const float paused = foe.health;
    Frames(120);
    EXPECT_EQ(foe.health, paused);
    Time::SetTimeScale(1);
}

}  // namespace
