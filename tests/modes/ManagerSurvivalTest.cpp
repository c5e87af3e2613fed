// The survival rounds on a small baked floor: what each round spawns and counts, how deaths end
// a round and start the next, and how the player's death and revival meet the rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/flow/Dead_Live_Player.h"
#include "core/flow/Player_Hp.h"
#include "modes/ManagerSurvival.h"
#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Vector3;

constexpr float kStep = 0.2f;    // seconds before each spawn
constexpr float kFight = 0.25f;  // seconds from the last spawn to the fight command
constexpr float kPause = 3.f;    // seconds from a round's end to the next round
constexpr float kMargin = 0.1f;  // a few frames past a deadline

const std::vector<Vector3> kCorners = {{-12, 0, -12}, {12, 0, -12}, {12, 0, 12}, {-12, 0, 12}};

class SurvivalTest : public NpcWorld {
  protected:
    // The survival map with its spawn points, banner and start button; nothing has run yet.
    void Arena(const std::vector<Vector3>& points = kCorners, WorldOptions options = {}) {
        options.map = Map::survival;
        Build(options);
        ASSERT_TRUE(ManagerSurvival::ins);
        survival = ManagerSurvival::ins.Get();
        platform::Scene& scene = engine().ActiveScene();
        for (const Vector3& p : points) {
            Entity& e = scene.CreateEntity("Spawn Point");
            e.GetTransform().SetPosition(p);
            survival->pos_Spawn.emplace_back(e.GetTransform());
        }
        banner = &scene.CreateEntity("Banner").AddComponent<platform::Text>();
        survival->text = banner;
        auto& start = scene.CreateEntity("Start Button").AddComponent<platform::Button>();
        start.onClick.AddListener([this] { ++presses; });
        survival->button = &start;
    }

    // Active instances of a side's pools (the dead ones until they go back, too).
    std::vector<Entity*> Active(TitleNpc side) {
        auto& kinds = side == TitleNpc::enemy     ? Pools().dataPoolings
                      : side == TitleNpc::nextbox ? Pools().dataPoolingNextBox
                                                  : Pools().dataPoolingAlly;
        std::vector<Entity*> out;
        for (const DataPooling& kind : kinds)
            for (const auto& npc : kind.npcPool)
                if (npc && npc->ActiveSelf()) out.push_back(npc.Get());
        return out;
    }
    std::vector<Entity*> Alive(TitleNpc side) {
        std::vector<Entity*> out;
        for (Entity* npc : Active(side))
            if (Control(npc).stateNPC != StateNPC::die) out.push_back(npc);
        return out;
    }
    // Kills every living enemy and nextbot as the player's gun would; returns how many.
    int KillAll() {
        int n = 0;
        for (TitleNpc side : {TitleNpc::nextbox, TitleNpc::enemy})
            for (Entity* npc : Alive(side)) {
                Control(npc).HitHealth(1e6f, false);
                ++n;
            }
        return n;
    }
    static int Count(const std::vector<std::string>& events, const std::string& name) {
        return int(std::count(events.begin(), events.end(), name));
    }

    ManagerSurvival* survival = nullptr;
    platform::Text* banner = nullptr;
    int presses = 0;
};

// One row per round, worked out from the wave table: what the round spawns, and the counters
// its start leaves (a side the round does not spawn keeps the 0 its last round ended on).
struct RoundCase {
    int round;
    int nextbots, enemies;            // spawned
    int countNextbots, countEnemies;  // counters at the round's start
};

const RoundCase kRounds[] = {
    {1, 5, 0, 5, 0}, {2, 5, 1, 5, 1}, {3, 5, 2, 5, 2}, {4, 5, 3, 5, 3},
    {5, 0, 4, 0, 4}, {6, 5, 4, 5, 4}, {7, 5, 4, 5, 4},
};

TEST_F(SurvivalTest, seven_rounds_spawn_count_and_follow_each_other_by_the_wave_table) {
    // A player to chase: an NPC with nobody to fight drops its fight flag at its next think.
    Arena(kCorners, PlayerAt(Vector3(0, 0, 0)));
    Frames(1);  // the first frame starts round 1
    for (const RoundCase& c : kRounds) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        ASSERT_EQ(survival->round_, c.round);
        EXPECT_EQ(banner->text, "ROUND " + std::to_string(c.round));
        EXPECT_EQ(Events().back(), "SURVIVAL_WAVE_" + std::to_string(c.round));
        EXPECT_EQ(survival->index_nextBox, c.countNextbots);
        EXPECT_EQ(survival->index_enemy, c.countEnemies);

        // Every spawn waits its 0.2 s; the fight starts 0.25 s after the last one.
        const float spawning = kStep * float(c.nextbots + c.enemies);
        RunFor(spawning - kStep + kMargin);
        EXPECT_EQ(int(Active(TitleNpc::nextbox).size() + Active(TitleNpc::enemy).size()),
                  c.nextbots + c.enemies - 1)
            << "the last spawn is still 0.2 s away";
        RunFor(kStep);
        EXPECT_EQ(int(Active(TitleNpc::nextbox).size()), c.nextbots);
        EXPECT_EQ(int(Active(TitleNpc::enemy).size()), c.enemies);
        EXPECT_TRUE(Active(TitleNpc::alliance).empty());
        for (Entity* npc : Alive(TitleNpc::enemy)) EXPECT_FALSE(Control(npc).isAttack);
        RunFor(kFight);
        for (TitleNpc side : {TitleNpc::nextbox, TitleNpc::enemy})
            for (Entity* npc : Alive(side)) EXPECT_TRUE(Control(npc).isAttack);

        ASSERT_EQ(KillAll(), c.nextbots + c.enemies);
        EXPECT_EQ(banner->text, "FINISH ROUND");
        if (c.round == 1) {
            // A paused game holds the round's end.
            platform::Time::SetTimeScale(0);
            RunFor(5);
            platform::Time::SetTimeScale(1);
            EXPECT_EQ(survival->round_, 1);
        }
        RunFor(kPause - kMargin);
        EXPECT_EQ(survival->round_, c.round) << "the pause lasts 3 s";
        // The next row starts on the frame the next round does.
        for (int frame = 0; frame < 12 && survival->round_ == c.round; ++frame) Frames(1);
    }
    EXPECT_EQ(presses, 1) << "the start button is pressed once";
}

TEST_F(SurvivalTest, npcs_killed_while_the_round_still_spawns_count_towards_its_end) {
    Arena();
    Frames(1);
    survival->round_ = 2;
    survival->Init_Round_Game();
    // Each NPC dies in the frame it appears; the enemy, spawned last, ends the round.
    int deaths = 0;
    std::string bannerAtFifth;
    while (deaths < 6 && platform::Time::GameTime() < 5) {
        Frames(1);
        deaths += KillAll();
        if (deaths == 5 && bannerAtFifth.empty()) bannerAtFifth = banner->text;
    }
    ASSERT_EQ(deaths, 6);
    EXPECT_EQ(bannerAtFifth, "ROUND 2") << "five nextbots down, the enemy not yet spawned";
    EXPECT_EQ(banner->text, "FINISH ROUND");
    RunFor(kPause + kMargin);
    EXPECT_EQ(survival->round_, 3);
}

TEST_F(SurvivalTest, an_ally_death_counts_for_nothing_even_during_the_pause) {
    Arena();
    Frames(1);
    RunFor(5 * kStep + kMargin);
    Entity* ally = Pools().InitAlly({0, 0, 0});
    Frames(1);
    Control(ally).HitHealth(1e6f, false);
    EXPECT_EQ(survival->index_nextBox, 5);
    EXPECT_EQ(survival->index_enemy, 0);
    EXPECT_EQ(banner->text, "ROUND 1");

    ASSERT_EQ(KillAll(), 5);
    ASSERT_EQ(banner->text, "FINISH ROUND");
    RunFor(1);
    Entity* second = Pools().InitAlly({2, 0, 0});
    Frames(1);
    Control(second).HitHealth(1e6f, false);
    RunFor(kPause);
    EXPECT_EQ(survival->round_, 2) << "one finished round, one step";
    RunFor(kPause);
    EXPECT_EQ(survival->round_, 2);
    EXPECT_EQ(Count(Events(), "SURVIVAL_WAVE_2"), 1);
    EXPECT_EQ(Count(Events(), "SURVIVAL_WAVE_3"), 0);
}

TEST_F(SurvivalTest, with_a_single_spawn_point_every_npc_of_the_round_stands_there) {
    const Vector3 point(6, 0, -4);
    Arena({point});
    Frames(1);
    RunFor(5 * kStep + kMargin);  // spawned, not yet fighting
    const auto bots = Active(TitleNpc::nextbox);
    ASSERT_EQ(bots.size(), 5u);
    for (Entity* npc : bots) {
        const Vector3 at = npc->GetTransform().Position();
        EXPECT_NEAR(at.x, point.x, 0.05f);
        EXPECT_NEAR(at.z, point.z, 0.05f);
    }
}

TEST_F(SurvivalTest, without_spawn_points_a_round_spawns_nothing_and_says_so_once) {
    Arena({});
    Frames(1);
    RunFor(5 * kStep + kFight + kMargin);
    EXPECT_TRUE(Active(TitleNpc::nextbox).empty());
    EXPECT_EQ(banner->text, "ROUND 1");
    EXPECT_EQ(log_->Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log_->Contains(platform::LogLevel::Warning, "ManagerSurvival"));
}

TEST_F(SurvivalTest, the_revival_restarts_the_current_round_with_one_spawning_only) {
    Arena();
    Frames(1);
    auto& revive = engine().ActiveScene().CreateEntity("Revive").AddComponent<Dead_Live_Player>();
    RunFor(2 * kStep + kMargin);
    ASSERT_EQ(Active(TitleNpc::nextbox).size(), 2u);
    Control(Active(TitleNpc::nextbox).front()).HitHealth(1e6f, false);
    ASSERT_EQ(survival->index_nextBox, 4);

    // Revive with no ads manager: the revival is at once; the map clears at the press.
    revive.Init_Live_Player(true);
    EXPECT_TRUE(Active(TitleNpc::nextbox).empty());
    EXPECT_EQ(survival->index_nextBox, 5);
    EXPECT_EQ(banner->text, "ROUND 1");
    EXPECT_EQ(Count(Events(), "SURVIVAL_WAVE_1"), 2);
    RunFor(5 * kStep + kFight + kMargin);
    EXPECT_EQ(Active(TitleNpc::nextbox).size(), 5u);
    RunFor(2);
    EXPECT_EQ(Active(TitleNpc::nextbox).size(), 5u) << "the first spawning was stopped";

    // A revival during the pause replays the round instead of starting the next.
    KillAll();
    ASSERT_EQ(banner->text, "FINISH ROUND");
    RunFor(1);
    revive.Init_Live_Player(true);
    EXPECT_EQ(banner->text, "ROUND 1");
    RunFor(kPause + kMargin);
    EXPECT_EQ(survival->round_, 1);
    EXPECT_EQ(Count(Events(), "SURVIVAL_WAVE_2"), 0);
    EXPECT_EQ(Active(TitleNpc::nextbox).size(), 5u);
}

TEST_F(SurvivalTest, the_players_death_reports_the_wave_it_reached_before_the_map_count) {
    WorldOptions options;
    options.player = Vector3(0, 0, 0);
    options.playerHealth = true;
    Arena({{15, 0, 15}, {-15, 0, 15}}, options);
    platform::PlayerPrefs::SetString("Map", "Game_4");
    Frames(1);
    RunFor(5 * kStep + kMargin);
    ASSERT_EQ(KillAll(), 5);
    RunFor(kPause + kMargin);
    ASSERT_EQ(survival->round_, 2);

    engine().ActiveScene().Find("Player")->GetComponent<Player_Hp>()->ChangeHp(1000);
    const auto events = Events();
    const auto wave = std::find(events.begin(), events.end(), "SURVIVAL_DIE_WAVE_2");
    ASSERT_NE(wave, events.end());
    ASSERT_NE(wave + 1, events.end());
    EXPECT_EQ(*(wave + 1), "PLAYER_DIE_SURVIVAL_1");
}

// --- nothing leaves a round unfinishable -------------------------------------------------------

class RoundFive : public SurvivalTest {
  protected:
    std::vector<Entity*> StartRoundFive() {
        Frames(1);
        survival->round_ = 5;
        survival->index_nextBox = 0;  // as round 4 ended it; round 5 leaves it so
        survival->Init_Round_Game();
        RunFor(4 * kStep + kFight + kMargin);
        auto enemies = Alive(TitleNpc::enemy);
        EXPECT_EQ(enemies.size(), 4u);
        return enemies;
    }
    // Kills the enemies alive but one; the round is still on. Then the last; it ends.
    void KillToTheEnd() {
        auto alive = Alive(TitleNpc::enemy);
        ASSERT_FALSE(alive.empty());
        for (std::size_t i = 0; i + 1 < alive.size(); ++i) Control(alive[i]).HitHealth(1e6f, false);
        EXPECT_EQ(banner->text, "ROUND 5") << "one enemy is left";
        Control(alive.back()).HitHealth(1e6f, false);
        EXPECT_EQ(banner->text, "FINISH ROUND");
        RunFor(kPause + kMargin);
        EXPECT_EQ(survival->round_, 6);
    }
};

// The revive pressed while a dead enemy's 1 s return is pending: the restarted round 5 hands
// the same instances out again, the dead one with its second spawn, before the 1 s are up; the
// return must take none of them, a frame before its time or a frame after. At time scale 0 the
// return waits for as long as the game is paused.
class ReviveInTheReturnDelay : public RoundFive, public testing::WithParamInterface<float> {};

TEST_P(ReviveInTheReturnDelay, round_five_hands_the_enemies_out_again_and_still_ends) {
    const float scale = GetParam();
    Arena();
    auto enemies = StartRoundFive();
    auto& revive = engine().ActiveScene().CreateEntity("Revive").AddComponent<Dead_Live_Player>();
    Entity* victim = enemies[1];
    Control(victim).HitHealth(1e6f, false);
    ASSERT_EQ(survival->index_enemy, 3);

    platform::Time::SetTimeScale(scale);
    if (scale == 0) {
        RunFor(5);
        ASSERT_TRUE(victim->ActiveSelf()) << "a paused game holds the return";
        revive.Init_Live_Player(true);
        platform::Time::SetTimeScale(1);
    } else {
        // Frames of 1/60 s: the return is due after 60 / scale of them.
        const int due = int(60 / scale + 0.5f);
        const int reviveAt = int(18 / scale + 0.5f);  // 0.3 s of game time
        Frames(reviveAt);
        ASSERT_TRUE(victim->ActiveSelf()) << "the corpse lies for 1 s";
        revive.Init_Live_Player(true);
        Frames(due - reviveAt - 1);
        ASSERT_TRUE(victim->ActiveSelf()) << "handed out again a frame before the return is due";
        Frames(2);
        EXPECT_TRUE(victim->ActiveSelf()) << "a frame after, the return has left it";
        platform::Time::SetTimeScale(1);
    }
    RunFor(4 * kStep + kFight + kMargin);
    ASSERT_EQ(Active(TitleNpc::enemy).size(), 4u);
    RunFor(1);
    EXPECT_EQ(Alive(TitleNpc::enemy).size(), 4u) << "the pending return took none of them";
    EXPECT_EQ(survival->index_enemy, 4);
    KillToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Scales, ReviveInTheReturnDelay, testing::Values(1.f, 2.f, 0.f),
                         [](const auto& info) {
                             return info.param == 0   ? std::string("paused")
                                    : info.param == 1 ? std::string("normal")
                                                      : std::string("double");
                         });

// An enemy that leaves the round alive counts as killed, once: the round ends with the death
// of the other three and not before.
struct LeaveCase {
    const char* name;
    void (*leave)(Npc_Tool_Control& tools, NPC_Charater_Control& brain);
};

const LeaveCase kLeaves[] = {
    {"removed_by_the_tool_gun",
     [](Npc_Tool_Control& tools, NPC_Charater_Control&) { tools.Removed(); }},
    {"turned_to_the_players_side",
     [](Npc_Tool_Control& tools, NPC_Charater_Control&) { tools.Virus(); }},
    {"turned_back_and_then_killed",
     [](Npc_Tool_Control& tools, NPC_Charater_Control& brain) {
         tools.Virus();
         tools.Virus();
         brain.HitHealth(1e6f, false);
     }},
    {"raised_and_killed_again",
     [](Npc_Tool_Control& tools, NPC_Charater_Control& brain) {
         brain.HitHealth(1e6f, false);
         tools.ReSurection();
         brain.HitHealth(1e6f, false);
     }},
};

class LeaveTheRound : public RoundFive, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTheRound, an_enemy_that_leaves_counts_once_and_the_round_ends_with_the_rest) {
    Arena();
    auto enemies = StartRoundFive();
    Entity* leaver = enemies[2];
    auto& tools = leaver->AddComponent<Npc_Tool_Control>();
    Frames(1);
    GetParam().leave(tools, Control(leaver));
    Frames(2);
    EXPECT_EQ(survival->index_enemy, 3);
    auto rest = Alive(TitleNpc::enemy);
    rest.erase(std::remove(rest.begin(), rest.end(), leaver), rest.end());
    ASSERT_EQ(rest.size(), 3u);
    Control(rest[0]).HitHealth(1e6f, false);
    Control(rest[1]).HitHealth(1e6f, false);
    EXPECT_EQ(banner->text, "ROUND 5");
    Control(rest[2]).HitHealth(1e6f, false);
    EXPECT_EQ(banner->text, "FINISH ROUND");
    RunFor(kPause + kMargin);
    EXPECT_EQ(survival->round_, 6);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveTheRound, testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurvivalTest, an_npc_that_cannot_be_placed_counts_as_killed_and_the_round_ends_without_it) {
    Arena();
    Pools().dataPoolings[0].npc_data = nullptr;  // the enemy kind cannot be made
    Frames(1);
    survival->round_ = 2;  // five nextbots and one enemy
    survival->Init_Round_Game();
    RunFor(6 * kStep + kFight + kMargin);
    EXPECT_TRUE(Active(TitleNpc::enemy).empty());
    EXPECT_TRUE(log_->Contains(platform::LogLevel::Warning, "has no template"));
    EXPECT_EQ(survival->index_enemy, 0);
    ASSERT_EQ(KillAll(), 5);
    EXPECT_EQ(banner->text, "FINISH ROUND");
}

}  // namespace
