// The spawn-gun pools: placing by mode, reuse of returned instances before cloning, the side
// lists, and the map-wide commands.
#include <gtest/gtest.h>

#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"

namespace {

using namespace npc_test;
using platform::Vector3;

// Adds nothing to NpcWorld; it names the suite and serves as the base for the pending-return tests
// further down.
class PoolingTest : public NpcWorld {};

TEST_F(PoolingTest, a_returned_instance_is_reused_before_a_new_one_is_cloned) {
    Build();
    auto& pools = Pools();
    auto* first = pools.InitCharacter({0, 0, 0});
    auto* second = pools.InitCharacter({2, 0, 0});
    ASSERT_NE(first, second) << "every instance was active, so the second is a clone";
    ASSERT_EQ(pools.dataPoolings[0].npcPool.size(), 2u);
    ASSERT_EQ(pools.npcpool.size(), 2u);

    // Even with no delay the instance stays active until a frame has run, so code that returns one
    // and acquires at once does not get it back.
    pools.ReturnPoolNPC(*first, 0);
    EXPECT_TRUE(first->ActiveSelf()) << "a return of 0 s lands in the next frame";
    Frames(1);
    EXPECT_FALSE(first->ActiveSelf());

    // Spoils the health while the instance lies in the pool, so the 50 read after reuse must have
    // been written by the new placement.
    Control(first).health = -5;
    auto* third = pools.InitCharacter({5, 0, 3});
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->ActiveSelf());
    EXPECT_EQ(third->GetTransform().Position(), Vector3(5, 0, 3));
    EXPECT_EQ(Control(third).health, 50) << "the reused one is initialised from its record";
    EXPECT_EQ(pools.dataPoolings[0].npcPool.size(), 2u);
    EXPECT_EQ(pools.npcpool.size(), 2u) << "a reuse adds nothing to the side list";
    // Three placements give three events, so a reuse is reported just like a clone.
    EXPECT_EQ(Events(), (std::vector<std::string>{"SPAWNGUN_USE_ENEMY", "SPAWNGUN_USE_ENEMY",
                                                  "SPAWNGUN_USE_ENEMY"}));
}

TEST_F(PoolingTest, in_a_sandbox_a_nextbot_goes_back_at_once_and_an_enemy_corpse_stays) {
    Build();
    auto& pools = Pools();
    auto* enemy = pools.InitCharacter({0, 0, 0});
    auto* nextbot = pools.InitNextBox({4, 0, 0});
    Frames(1);
    // 1000 points are far more than the 50 health an enemy starts with, so one hit is fatal.
    Control(enemy).HitHealth(1000, false);
    Control(nextbot).HitHealth(1000, false);
    Frames(1);
    EXPECT_FALSE(nextbot->ActiveSelf());
    // In survival a dead enemy goes back after 1 s. Three seconds without a return show that the
    // sandbox has no such delay running.
    RunFor(3);
    EXPECT_TRUE(enemy->ActiveSelf()) << "the corpse lies where it fell";
    EXPECT_TRUE(Control(enemy).reviveCollider->Enabled()) << "and can be raised";

    // Reuse looks for inactive instances, and the corpse is still active. The nextbot was
    // deactivated on its death, so its kind has a free one to give.
    EXPECT_NE(pools.InitCharacter({1, 0, 0}), enemy) << "a corpse is never reused";
    EXPECT_EQ(pools.InitNextBox({1, 0, 0}), nextbot) << "the returned nextbot is";
}

TEST_F(PoolingTest, a_nextbot_placed_by_a_mode_is_in_no_side_list_and_no_ally_picks_it) {
    Build();
    auto& pools = Pools();
    // The distances decide what this test proves: the mode's nextbot is 2 from the ally and the
    // placed one 6. A search by distance over both would choose the first, so choosing the second
    // shows that only side lists are searched.
    auto* modeBot = pools.InitModNextBot(0, {2, 0, 0});
    auto* placedBot = pools.InitNextBox({6, 0, 0});
    auto* ally = pools.InitAlly({0, 0, 0});
    Frames(1);
    ASSERT_EQ(pools.nextboxpool.size(), 1u);
    EXPECT_EQ(pools.nextboxpool[0], placedBot);
    EXPECT_EQ(pools.dataPoolingNextBox[0].npcPool.size(), 2u) << "its kind still owns it";
    EXPECT_EQ(Control(ally).EmemyTarget(), &placedBot->GetTransform())
        << "the nearer mode nextbot is not a candidate";
    (void)modeBot;
}

TEST_F(PoolingTest, any_hit_starts_the_fight_for_every_active_npc_allies_included) {
    Build();
    auto& pools = Pools();
    auto* enemy = pools.InitCharacter({0, 0, 0});
    auto* nextbot = pools.InitNextBox({5, 0, 5});
    auto* ally = pools.InitAlly({-5, 0, 0});
    auto* pooled = pools.InitCharacter({8, 0, 0});
    // Deactivated by hand to stand for an instance waiting in its pool; it stays in the side list,
    // so it is skipped for being inactive and not for being absent.
    pooled->SetActive(false);
    Frames(1);
    // One point does not kill, so the enemy itself is also among those that start to fight.
    Control(enemy).HitHealth(1, false);
    EXPECT_TRUE(Control(enemy).isAttack);
    EXPECT_TRUE(Control(nextbot).isAttack);
    EXPECT_TRUE(Control(ally).isAttack);
    EXPECT_FALSE(Control(pooled).isAttack) << "an instance in its pool is left alone";
    EXPECT_EQ(Events().back(), "SPAWNGUN_USE_ENEMY") << "a hit is not the fight button";
}

TEST_F(PoolingTest, forcing_idle_leaves_allies_and_clearing_the_map_keeps_them) {
    Build(PlayerAt(Vector3(0, 0, 10)));
    auto& pools = Pools();
    auto* enemy = pools.InitCharacter({0, 0, 0});
    auto* nextbot = pools.InitNextBox({5, 0, 5});
    auto* ally = pools.InitAlly({-5, 0, 0});
    Frames(1);
    // The attack order and one round of thinking bring the NPCs out of idle. Without the two
    // asserts that follow, the idle checks below could pass on NPCs that had never moved.
    pools.InitNPCAttack(true);
    Thinks(1);
    ASSERT_NE(Control(enemy).stateNPC, StateNPC::idle);
    ASSERT_NE(Control(ally).stateNPC, StateNPC::idle);

    pools.InitNPCDefault();
    EXPECT_EQ(Control(enemy).stateNPC, StateNPC::idle);
    EXPECT_FALSE(Control(enemy).isAttack);
    EXPECT_EQ(Control(nextbot).stateNPC, StateNPC::idle);
    EXPECT_NE(Control(ally).stateNPC, StateNPC::idle);
    EXPECT_TRUE(Control(ally).isAttack);

    // Clearing works at once, with no frame in between, and spares the allies; enemies and
    // nextbots go back to their pools.
    pools.ReSpawnMap();
    EXPECT_FALSE(enemy->ActiveSelf());
    EXPECT_FALSE(nextbot->ActiveSelf());
    EXPECT_TRUE(ally->ActiveSelf());
    EXPECT_TRUE(pools.IsActiveAlly());
}

TEST_F(PoolingTest, a_side_change_moves_the_npc_between_the_side_lists_only) {
    Build();
    auto& pools = Pools();
    auto* a = pools.InitCharacter({0, 0, 0});
    auto* b = pools.InitCharacter({2, 0, 0});
    // The flag names the side the NPC is on now, not the one it goes to: false takes an enemy out
    // of npcpool and puts it into allypool, true does the opposite.
    pools.Init_Title(*a, /*isAlly=*/false);
    EXPECT_EQ(pools.npcpool.size(), 1u);
    EXPECT_EQ(pools.npcpool[0], b);
    ASSERT_EQ(pools.allypool.size(), 1u);
    EXPECT_EQ(pools.allypool[0], a);
    pools.Init_Title(*a, /*isAlly=*/true);
    EXPECT_TRUE(pools.allypool.empty());
    // Coming back appends to the end and does not restore the old place, so the order in a side
    // list can change over time.
    EXPECT_EQ(pools.npcpool.back(), a);
    EXPECT_EQ(pools.dataPoolings[0].npcPool.size(), 2u) << "the kind records are not touched";
}

// The opponent search reads each side list's controllers from a list kept beside it; after
// clones, reuses, side changes and a change from outside they must still be the entities' own.
TEST_F(PoolingTest, the_side_lists_controllers_stay_beside_their_entities) {
    Build();
    auto& pools = Pools();
    // Compares each side list with its controllers, entry by entry. The sizes are asserted first
    // because the loop indexes both lists; a failed assert leaves only this lambda, and the test
    // goes on.
    auto inStep = [&pools] {
        for (const auto* side : {&pools.npcpool, &pools.nextboxpool, &pools.allypool}) {
            const auto& controls = pools.SideControls(*side);
            ASSERT_EQ(controls.size(), side->size());
            for (std::size_t i = 0; i < side->size(); ++i)
                EXPECT_EQ(controls[i].Get(), &Control((*side)[i].Get())) << "entry " << i;
        }
    };
    // With the ally at the origin, the distances 3, 6 and 9 make the expected target plain: a
    // before b before c, as long as each is a living enemy.
    auto* a = pools.InitCharacter({3, 0, 0});
    auto* b = pools.InitCharacter({6, 0, 0});
    auto* c = pools.InitCharacter({9, 0, 0});
    auto* ally = pools.InitAlly({0, 0, 0});
    pools.ReturnPoolNPC(*b, 0);
    Frames(1);
    ASSERT_EQ(pools.InitCharacter({6, 0, 0}), b) << "reused, not cloned";
    inStep();

    pools.Init_Title(*a, /*isAlly=*/false);  // npcpool: b, c; allypool: ally, a
    inStep();
    // Written straight into the controller, so b stays in npcpool as a dead entry that the search
    // must pass over. With a on the other side, only c at 9 is left.
    Control(b).stateNPC = StateNPC::die;
    EXPECT_EQ(Control(ally).EmemyTarget(), &c->GetTransform()) << "b is dead, a changed sides";

    pools.Init_Title(*a, /*isAlly=*/true);   // npcpool: b, c, a
    pools.Init_Title(*c, /*isAlly=*/false);  // npcpool: b, a
    inStep();
    // Both changes have to show in the search: a is an enemy again at 3, c has become an ally, and
    // b is still dead.
    EXPECT_EQ(Control(ally).EmemyTarget(), &a->GetTransform());

    // Inserting at the front shifts every later entry, so controllers matched by their old index
    // would belong to the wrong entities. The pool must notice a change made without its own
    // methods.
    pools.npcpool.insert(pools.npcpool.begin(), c);  // written from outside: c, b, a
    inStep();
    EXPECT_EQ(Control(ally).EmemyTarget(), &a->GetTransform()) << "nearer than c";
}

// One row of the mode table: the number given to SetStateSpawn, the mode expected afterwards, the
// events sent and how many NPCs each side list holds after one spawn.
struct ModeCase {
    const char* name;
    int setState;
    StateSpawn expectMode;
    std::vector<std::string> events;
    std::size_t enemies, nextbots, allies;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of ModeCase. Failures
// then show the case name and not the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class SpawnModeTest : public NpcWorld, public testing::WithParamInterface<ModeCase> {};

TEST_P(SpawnModeTest, a_spawn_places_what_the_mode_says) {
    const ModeCase& c = GetParam();
    Build();
    auto& pools = Pools();
    // A number outside 0 to 4 leaves the mode as it was. In the rows with 5 and -1 that is the
    // mode of a fresh manager, npc, so they expect one enemy.
    pools.SetStateSpawn(c.setState);
    EXPECT_EQ(pools.stateSpawn, c.expectMode);
    pools.Init({0, 0, 0});
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(pools.npcpool.size(), c.enemies);
    EXPECT_EQ(pools.nextboxpool.size(), c.nextbots);
    EXPECT_EQ(pools.allypool.size(), c.allies);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and demands that they differ.
INSTANTIATE_TEST_SUITE_P(
    Modes, SpawnModeTest,
    testing::Values(
        ModeCase{"enemy", 0, StateSpawn::npc, {"SPAWNGUN_USE_ENEMY"}, 1, 0, 0},
        ModeCase{"nextbot", 1, StateSpawn::nextbox, {"SPAWNGUN_USE_NEXTBOT"}, 0, 1, 0},
        ModeCase{"ally", 2, StateSpawn::ally, {"SPAWNGUN_USE_ALLY"}, 0, 0, 1},
        ModeCase{"objects_without_an_object_pool", 3, StateSpawn::objects, {}, 0, 0, 0},
        ModeCase{"tool_gun", 4, StateSpawn::toolGun, {}, 0, 0, 0},
        ModeCase{
            "an_unknown_mode_keeps_the_last", 5, StateSpawn::npc, {"SPAWNGUN_USE_ENEMY"}, 1, 0, 0},
        ModeCase{"a_negative_mode_keeps_the_last",
                 -1,
                 StateSpawn::npc,
                 {"SPAWNGUN_USE_ENEMY"},
                 1,
                 0,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A return still pending when the map is cleared and the instance handed out again must leave
// the new one alone: a survival enemy's 1 s return after its death, and the remove tool's
// return on the next frame.
enum class PendingReturn { death, removal };

// Runs the same scenario for two sources of a pending return, because they leave different delays
// open when the map is cleared.
class PendingReturnTest : public PoolingTest, public testing::WithParamInterface<PendingReturn> {};

TEST_P(PendingReturnTest, a_return_made_before_a_clear_leaves_the_instance_handed_out_again) {
    WorldOptions options;
    options.map = Map::survival;  // without spawn points the rounds spawn nothing and warn
    Build(options);
    auto& pools = Pools();
    std::vector<platform::Entity*> npcs;
    // Three instances of kind 0 fill the pool. Only the middle one gets a pending return, so the
    // other two show that the clear and the reuse work without it.
    for (float x : {-4.f, 0.f, 4.f}) npcs.push_back(pools.InitModNpc(0, {x, 0, 0}));
    platform::Entity* middle = npcs[1];
    auto& tools = middle->AddComponent<Npc_Tool_Control>();
    Frames(1);

    if (GetParam() == PendingReturn::death)
        Control(middle).HitHealth(1e6f, false);
    else
        tools.Removed();
    // For a death this is 0.5 * 1 = 0.5 s, half of the 1 s delay. For a removal it is 0 s, because
    // that return lands on the very next frame and a single one would spoil the set-up.
    RunFor(0.5f * float(GetParam() == PendingReturn::death));
    ASSERT_TRUE(middle->ActiveSelf()) << "the return has not landed yet";
    pools.ReSpawnMap();
    // The clear has freed all three, so three placements hand out all three again, the middle one
    // among them while its old return is still open.
    for (float z : {-4.f, 0.f, 4.f}) pools.InitModNpc(0, {0, 0, z});
    ASSERT_TRUE(middle->ActiveSelf()) << "handed out again";
    ASSERT_EQ(Control(middle).stateNPC, StateNPC::idle);

    // The death's return had 0.5 s left and the removal's a single frame, so 1.1 s passes both
    // moments. An outdated return that still worked would have deactivated the middle instance by
    // now.
    RunFor(1.1f);
    for (platform::Entity* npc : npcs) EXPECT_TRUE(npc->ActiveSelf());
    EXPECT_EQ(pools.dataPoolings[0].npcPool.size(), 3u) << "no clone was needed";
}

INSTANTIATE_TEST_SUITE_P(Returns, PendingReturnTest,
                         testing::Values(PendingReturn::death, PendingReturn::removal),
                         [](const auto& info) {
                             return info.param == PendingReturn::death ? "death" : "removal";
                         });

}  // namespace
