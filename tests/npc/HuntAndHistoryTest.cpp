// The hunt map's rules that the controller owns (moving from the start, the sight test), and
// the record of state changes with their reasons.
#include <gtest/gtest.h>

#include <string>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

// The enemy or ally stands at the origin, so the player's position also gives the distance between
// them.
struct SightCase {
    const char* name;
    TitleNpc side;
    Vector3 player;
    bool wall;  ///< a wall stands between them
    bool sees;
};
void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.name;
}

class HuntSightTest : public NpcWorld, public testing::WithParamInterface<SightCase> {};

TEST_P(HuntSightTest, an_enemy_sees_the_hunting_player_within_20_m) {
    const SightCase& c = GetParam();
    WorldOptions options;
    options.map = Map::hunt;
    options.player = c.player;
    Build(options);
    auto& player = *Solvane::Frontline::Character::ins;
    // The sight test needs a body on the player layer to find; the capsule is centred 1 m up so
    // that it stands above the floor.
    player.GetEntity().SetLayer(6);
    auto& capsule = player.GetEntity().AddComponent<platform::CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    if (c.wall) {
        auto& wall = engine().ActiveScene().CreateEntity("Wall");
        // The wall fills x from 2.75 to 3.25, across the straight line to a player at x = 8.
        wall.GetTransform().SetPosition({3, 1, 0});
        wall.AddComponent<platform::BoxCollider>().SetSize({0.5f, 4, 4});
    }
    auto* npc = c.side == TitleNpc::alliance ? Pools().InitAlly({0, 0, 0})
                                             : Pools().InitModNpc(0, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Control(npc).stateNPC, StateNPC::move) << "hunt NPCs start on the move";
    EXPECT_EQ(Control(npc).HuntMoveCheck(), c.sees);
}

// The far row is out of range only along the diagonal: 19 and 12 m give about 22.5 m. The ally row
// repeats the layout of plain sight, so the side alone makes the answer false.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuntSightTest,
    testing::Values(SightCase{"in_plain_sight", TitleNpc::enemy, {8, 0, 0}, false, true},
                    SightCase{"behind_a_wall", TitleNpc::enemy, {8, 0, 0}, true, false},
                    SightCase{"beyond_20_m", TitleNpc::enemy, {19, 0, 12}, false, false},
                    SightCase{"an_ally_never_looks", TitleNpc::alliance, {8, 0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The player is 10 m off, so the first think turns idle into move. The drag is then set by the
// test itself and gets a stock reason. One more think follows, and a count of exactly two shows
// that the brain neither left the drag nor logged it twice. Entries run from oldest to newest.
TEST_F(NpcWorld, state_changes_are_kept_with_their_reasons_including_ones_made_from_outside) {
    Build(PlayerAt(Vector3(10, 0, 0)));
    auto* npc = Pools().InitCharacter({0, 0, 0});
    Frames(1);
    Pools().InitNPCAttack(true);
    Thinks(1);
    Control(npc).SetStateNPC(StateNPC::drag);
    Thinks(1);
    const auto& brain = Control(npc);
    ASSERT_EQ(brain.HistoryCount(), 2u);
    EXPECT_EQ(brain.History(0).from, StateNPC::idle);
    EXPECT_EQ(brain.History(0).to, StateNPC::move);
    EXPECT_STREQ(brain.History(0).why, "opponent out of range");
    EXPECT_EQ(brain.History(1).to, StateNPC::drag);
    EXPECT_STREQ(brain.History(1).why, "set from outside");
    EXPECT_EQ(brain.stateNPC, StateNPC::drag) << "the chase does not pull a dragged NPC";
}

}  // namespace
