// Whom an NPC fights: the nearest reachable living opponent of the other side, the player as
// the enemies' fallback, and idling for an ally with nobody left.
#include <gtest/gtest.h>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

// Checks whom an NPC chooses to fight, in two ways. The thinking tests place NPCs, give the fight
// command through InitNPCAttack, run a think and read AttackTarget. The table-driven test asks
// EmemyTarget directly after one frame, so it needs neither the command nor a think. The last test
// lays its own long strip as a scene, since its two NPCs must stand a kilometre apart.
class TargetingTest : public NpcWorld {};

TEST_F(TargetingTest, an_enemy_chases_the_player_until_an_ally_appears_then_turns_to_it) {
    Build(PlayerAt(Vector3(15, 0, 0)));
    auto* enemy = Pools().InitCharacter({0, 0, 0});
    Thinks(1);
    Pools().InitNPCAttack(true);
    Thinks(1);
    auto& brain = Control(enemy);
    ASSERT_EQ(brain.AttackTarget(), &Solvane::Frontline::Character::ins->GetTransform());
    EXPECT_EQ(brain.stateNPC, StateNPC::move) << "the player is 15 m away, beyond reach";

    auto* ally = Pools().InitAlly({-8, 0, 0});
    EXPECT_NE(brain.AttackTarget(), &ally->GetTransform())
        << "the enemies re-choose before the ally is placed, so they keep the player";
    Thinks(1);
    EXPECT_EQ(brain.AttackTarget(), &ally->GetTransform()) << "turned at its next think";
}

TEST_F(TargetingTest, an_ally_with_no_enemy_left_goes_idle_and_stops_fighting) {
    // The player stands 15 m off, available as a target, so the last check can show that an ally
    // does not fall back on it as an enemy would.
    Build(PlayerAt(Vector3(0, 0, -15)));
    auto* enemy = Pools().InitCharacter({3, 0, 0});
    auto* ally = Pools().InitAlly({0, 0, 0});
    Thinks(1);
    Pools().InitNPCAttack(true);
    Thinks(1);
    auto& brain = Control(ally);
    ASSERT_EQ(brain.AttackTarget(), &enemy->GetTransform());
    ASSERT_TRUE(brain.isAttack);

    Control(enemy).HitHealth(1000, false);
    ASSERT_EQ(Control(enemy).stateNPC, StateNPC::die);
    Thinks(1);
    EXPECT_EQ(brain.stateNPC, StateNPC::idle);
    EXPECT_FALSE(brain.isAttack);
    Thinks(3);
    EXPECT_EQ(brain.stateNPC, StateNPC::idle) << "it waits for the next fight command";
    EXPECT_NE(brain.AttackTarget(), brain.player) << "an ally never takes the player";
}

// One chooser (at the origin unless the case says otherwise); candidates of the other side
// placed around it.
struct Candidate {
    Vector3 at;
    bool active = true;
    // Applied by writing stateNPC alone, with health left as it was, so the choice has to go by
    // the state.
    bool dead = false;
    bool nextbot = false;  ///< for an ally chooser: from the nextbot list instead of the enemies'
};
struct ChoiceCase {
    const char* name;
    TitleNpc chooser;
    std::vector<Candidate> candidates;
    int chosen;  ///< index into candidates, -1 for nothing
    // Shifted in one case: from x = 18 the reachable candidate at x = -15 is 33 m away, leaving
    // the unreachable one at kIslandX the nearer.
    Vector3 chooserAt{0, 0, 0};
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class EmemyTargetTest : public NpcWorld, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(EmemyTargetTest, picks_the_nearest_reachable_living_opponent) {
    const ChoiceCase& c = GetParam();
    Build();
    auto& pools = Pools();
    std::vector<platform::Entity*> placed;
    // Placing in table order keeps placed[i] and candidates[i] the same NPC, which the flags and
    // the chosen index rely on. An enemy chooser gets only allies; nextbot counts only for an ally
    // chooser.
    for (const Candidate& k : c.candidates) {
        platform::Entity* e =
            c.chooser == TitleNpc::alliance
                ? (k.nextbot ? pools.InitNextBox(k.at) : pools.InitCharacter(k.at))
                : pools.InitAlly(k.at);
        placed.push_back(e);
    }
    auto* chooser = c.chooser == TitleNpc::alliance ? pools.InitAlly(c.chooserAt)
                                                    : pools.InitCharacter(c.chooserAt);
    // The flags are set after this frame and none runs between them and the question, so nothing
    // done in a frame can alter them first.
    Frames(1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (c.candidates[i].dead) Control(placed[i]).stateNPC = StateNPC::die;
        placed[i]->SetActive(c.candidates[i].active);
    }
    const auto found = Control(chooser).EmemyTarget();
    if (c.chosen < 0)
        EXPECT_FALSE(found);
    else
        EXPECT_EQ(found, &placed[static_cast<std::size_t>(c.chosen)]->GetTransform());
}

// With three candidates 6 m away index 0 wins, so a later one must be strictly nearer to replace
// it. In the ally's tie the nextbot is placed first and still loses, so there the list decides and
// not the order of placing.
INSTANTIATE_TEST_SUITE_P(
    Choices, EmemyTargetTest,
    testing::Values(
        ChoiceCase{"nearest_of_two", TitleNpc::enemy, {{{8, 0, 0}}, {{5, 0, 0}}}, 1},
        ChoiceCase{"equal_distances_keep_the_earlier",
                   TitleNpc::enemy,
                   {{{0, 0, 6}}, {{6, 0, 0}}, {{-6, 0, 0}}},
                   0},
        ChoiceCase{"an_ally_takes_an_enemy_before_a_nextbot_at_the_same_distance",
                   TitleNpc::alliance,
                   {{{0, 0, 6}, true, false, true}, {{6, 0, 0}}},
                   1},
        ChoiceCase{"an_ally_takes_a_nearer_nextbot",
                   TitleNpc::alliance,
                   {{{9, 0, 0}}, {{0, 0, 4}, true, false, true}},
                   1},
        ChoiceCase{"an_inactive_one_is_passed_over",
                   TitleNpc::enemy,
                   {{{3, 0, 0}, false}, {{7, 0, 0}}},
                   1},
        ChoiceCase{"a_dead_one_is_passed_over",
                   TitleNpc::enemy,
                   {{{3, 0, 0}, true, true}, {{7, 0, 0}}},
                   1},
        ChoiceCase{"an_unreachable_nearer_one_is_passed_over",
                   TitleNpc::enemy,
                   {{{kIslandX, 0, 0}}, {{-15, 0, 0}}},
                   1,
                   {18, 0, 0}},
        ChoiceCase{"only_unreachable_means_nothing", TitleNpc::enemy, {{{kIslandX, 0, 0}}}, -1},
        ChoiceCase{"nobody_there_means_nothing", TitleNpc::alliance, {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The 1000 m rule on a long strip: 999 m is still chosen, 1000 m never.
class FarTargetTest : public NpcWorld {};

TEST_F(FarTargetTest, nobody_1000_m_away_or_more_is_chosen) {
    engine().System<platform::NavigationSystem>();
    engine().RegisterScene("Strip", [](platform::Scene& s) {
        auto& strip = s.CreateEntity("Strip");
        strip.GetTransform().SetPosition({500, -0.5f, 0});
        // Centred at x = 500 and 1010 long, the strip runs from -5 to 1005, so both NPCs stand 5 m
        // inside its ends. Its top is at y = -0.5 + 0.5 = 0, where they are placed.
        strip.AddComponent<platform::BoxCollider>().SetSize({1010, 1, 4});
        auto& bake = s.CreateEntity("Navigation").AddComponent<platform::NavMeshSettings>();
        bake.settings.cellSize = 0.5f;
        bake.settings.tileSize = 256;
        auto& pools = s.CreateEntity("Pools").AddComponent<PoolingManager>();
        pools.dataPoolings.push_back({"Soldier", MakeKind("Soldier", TitleNpc::enemy), {}, {}});
        pools.dataPoolingAlly.push_back({"Ally", MakeKind("Ally", TitleNpc::alliance), {}, {}});
    });
    ASSERT_TRUE(engine().LoadSceneNow("Strip"));
    auto& pools = *PoolingManager::ins;
    auto* far = pools.InitAlly({1000, 0, 0});
    auto* enemy = pools.InitCharacter({0, 0, 0});
    Frames(1);
    // Checked first so that the empty choice below can come only from the distance, not from a
    // missing path.
    ASSERT_TRUE(Control(enemy).IsPathValid({0, 0, 0}, {1000, 0, 0})) << "the strip joins them";
    EXPECT_FALSE(Control(enemy).EmemyTarget());

    // No frame runs after the move, so EmemyTarget must measure from the current transform.
    far->GetTransform().SetPosition({999, 0, 0});
    EXPECT_EQ(Control(enemy).EmemyTarget(), &far->GetTransform());
}

}  // namespace
