// The hunt manager's NPC side: the goals it hands out per side, the crowd it starts the hunt
// with, and what it does when the scene left one of its lists empty.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::LogLevel;
using platform::Transform;
using platform::Vector3;

class HuntManagerWorld : public NpcWorld {
  protected:
    void BuildHunt() {
        WorldOptions options;
        options.map = Map::hunt;
        Build(options);
    }
    /// Every active instance of a kind list.
    static int ActiveCount(const std::vector<DataPooling>& kinds) {
        int n = 0;
        for (const DataPooling& kind : kinds)
            for (const auto& npc : kind.npcPool) n += npc && npc->ActiveSelf();
        return n;
    }
    std::vector<std::string> HuntWarnings() const {
        std::vector<std::string> out;
        for (const auto& line : log_->Messages(LogLevel::Warning))
            if (line.find("ManagerHunt") != std::string::npos) out.push_back(line);
        return out;
    }
};

struct GoalCase {
    const char* name;
    TitleNpc side;
    bool fromPoints;  ///< the goal is a wander point; otherwise one of the enemies
};
void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntGoalTest : public HuntManagerWorld, public testing::WithParamInterface<GoalCase> {};

TEST_P(HuntGoalTest, each_side_gets_a_uniform_draw_from_its_own_list) {
    const GoalCase& c = GetParam();
    BuildHunt();
    std::set<const Transform*> points, enemies;
    for (Vector3 p : {Vector3(-10, 0, -10), Vector3(10, 0, -10), Vector3(0, 0, 10)})
        points.insert(&HuntPoint(p));
    for (Vector3 p : {Vector3(-5, 0, 5), Vector3(5, 0, 5), Vector3(0, 0, -5)})
        enemies.insert(&Pools().InitModNpc(0, p)->GetTransform());
    Frames(1);

    const auto& expected = c.fromPoints ? points : enemies;
    std::map<const Transform*, int> drawn;
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) {
        auto goal = Hunt().Pos_TagetNpc(int(c.side));
        ASSERT_TRUE(goal);
        ASSERT_TRUE(expected.count(goal.Get())) << "a goal from the wrong list";
        ++drawn[goal.Get()];
    }
    // Three choices, 300 draws: each expected about 100 times; 60 is far outside chance.
    ASSERT_EQ(drawn.size(), expected.size()) << "some choice is never drawn";
    for (const auto& [goal, n] : drawn) EXPECT_GT(n, 60);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HuntGoalTest,
    testing::Values(GoalCase{"an_enemy_wanders_to_a_point", TitleNpc::enemy, true},
                    GoalCase{"a_nextbot_hunts_an_enemy", TitleNpc::nextbox, false},
                    GoalCase{"an_ally_hunts_an_enemy", TitleNpc::alliance, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntManagerWorld, the_first_frame_brings_eight_enemies_and_three_nextbots_onto_the_points) {
    BuildHunt();
    std::vector<Vector3> points = {{-12, 0, -12}, {12, 0, -12}, {0, 0, 12}, {-12, 0, 12}};
    for (Vector3 p : points) HuntPoint(p);
    // A second enemy kind that is no nextbot kind: only the records past the sixth name it.
    Pools().dataPoolings.push_back({"Soldier 2", MakeKind("Soldier 2", TitleNpc::enemy), {}, {}});
    Hunt().indexs = {0, 0, 0, 0, 0, 0, 1};
    Frames(1);

    auto onAPoint = [&](const platform::Entity& npc) {
        for (Vector3 p : points)
            if (platform::math::Distance(npc.GetTransform().Position(), p) < 0.01f) return true;
        return false;
    };
    ASSERT_EQ(Pools().npcpool.size(), 8u);
    for (const auto& npc : Pools().npcpool) {
        EXPECT_TRUE(npc->ActiveSelf());
        EXPECT_TRUE(onAPoint(*npc)) << "an enemy spawned off the points";
    }
    EXPECT_TRUE(Pools().nextboxpool.empty()) << "the hunt's nextbots join no side list";
    EXPECT_EQ(ActiveCount(Pools().dataPoolingNextBox), 3);
    for (const auto& npc : Pools().dataPoolingNextBox[0].npcPool)
        EXPECT_TRUE(onAPoint(*npc)) << "a nextbot spawned off the points";

    // Further spawns: enemies draw from every record, nextbots only from the first six (kind 1
    // would be no nextbot at all and place nothing).
    for (int i = 0; i < 30; ++i) {
        Hunt().InitNpc();
        Hunt().InitNextBot();
    }
    EXPECT_EQ(ActiveCount(Pools().dataPoolings), 38);
    EXPECT_FALSE(Pools().dataPoolings[1].npcPool.empty()) << "the seventh record is never drawn";
    EXPECT_EQ(ActiveCount(Pools().dataPoolingNextBox), 33);
    EXPECT_FALSE(log_->Contains(LogLevel::Warning, "no kind")) << "a nextbot of an enemy record";
}

struct EmptyCase {
    const char* name;
    bool points;          ///< the scene set wander points
    std::size_t records;  ///< how many record indices it set (all 0)
    int enemies;          ///< enemies the first frame brings
    int nextbots;         ///< nextbots it brings
    const char* warning;  ///< the one warning about the missing list
};
void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntEmptyListTest : public HuntManagerWorld, public testing::WithParamInterface<EmptyCase> {};

TEST_P(HuntEmptyListTest, spawns_nothing_and_warns_once) {
    const EmptyCase& c = GetParam();
    BuildHunt();
    if (c.points) HuntPoint({5, 0, 5});
    Hunt().indexs.assign(c.records, 0);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        Hunt().InitNpc();
        Hunt().InitNextBot();
    }
    const int extraEnemies = c.enemies ? 3 : 0, extraNextbots = c.nextbots ? 3 : 0;
    EXPECT_EQ(ActiveCount(Pools().dataPoolings), c.enemies + extraEnemies);
    EXPECT_EQ(ActiveCount(Pools().dataPoolingNextBox), c.nextbots + extraNextbots);
    EXPECT_EQ(bool(Hunt().Pos_TagetNpc(int(TitleNpc::enemy))), c.points);
    // With no enemy yet the nextbots and allies have no goal either.
    for (TitleNpc side : {TitleNpc::nextbox, TitleNpc::alliance})
        EXPECT_EQ(bool(Hunt().Pos_TagetNpc(int(side))), c.enemies > 0);

    const auto warnings = HuntWarnings();
    int about = 0;
    for (const auto& w : warnings) about += w.find(c.warning) != std::string::npos;
    EXPECT_EQ(about, 1) << "warned about the missing list " << about << " times";
    EXPECT_EQ(std::set<std::string>(warnings.begin(), warnings.end()).size(), warnings.size())
        << "a warning repeated";
}

INSTANTIATE_TEST_SUITE_P(Lists, HuntEmptyListTest,
                         testing::Values(EmptyCase{"no_wander_points", false, 6, 0, 0,
                                                   "no wander points"},
                                         EmptyCase{"no_records", true, 0, 0, 0, "no enemy records"},
                                         EmptyCase{"five_records_give_enemies_but_no_nextbot", true,
                                                   5, 8, 0, "fewer than six"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
