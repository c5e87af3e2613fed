// What NPCs leave in the effect and pickup pools: a survival kill drops one pickup near the
// body, a sandbox kill none; a removed NPC leaves the removal effect where it stood.
#include <gtest/gtest.h>

#include <memory>

#include "npc/NpcTestKit.h"
#include "npc/Npc_Tool_Control.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Item.h"

namespace {

using namespace npc_test;
using platform::Entity;
using platform::Vector3;

// Kills or removes NPCs in the small baked world and reads the outcome straight from the lists of
// the item and effect pools. BuildWithPools loads the world, adds both pools to the running scene
// and gives them templates made here, whose build step adds nothing, so a drop is a bare entity
// that can be checked by list, position and active flag. It has to run before Pickups or any use
// of the pool pointers.
std::shared_ptr<const platform::Template> Mark(const char* name) {
    return std::make_shared<platform::Template>(name, [](Entity&) {});
}

class PoolDropsTest : public NpcWorld {
  protected:
    // The pools join the scene after it has loaded, and their templates are set before the frame
    // that closes the setup, so no frame runs with a pool lacking its template.
    void BuildWithPools(Map map) {
        WorldOptions o;
        o.map = map;
        Build(o);
        Entity& holder = engine().ActiveScene().CreateEntity("Pools");
        items = &holder.AddComponent<Pooling_Item>();
        items->data_item_hp._item = Mark("Health");
        items->data_item_reload._item = Mark("Ammo");
        fx = &holder.AddComponent<Pooling_FX>();
        fx->data_Fx_Remove._fx = Mark("Removal");
        Frames(1);
    }
    // Health pickups come first, then ammo. Inactive entries are returned too, so the size counts
    // what the lists hold, not what is still lying on the floor.
    std::vector<platform::Transform*> Pickups() const {
        std::vector<platform::Transform*> out;
        for (const Data_Item* kind : {&items->data_item_hp, &items->data_item_reload})
            for (const auto& t : kind->item_List) out.push_back(t.Get());
        return out;
    }
    // Null until BuildWithPools runs. The holder entity owns both components, so each rebuilt
    // world needs the pointers set again.
    Pooling_Item* items = nullptr;
    Pooling_FX* fx = nullptr;
};

TEST_F(PoolDropsTest, a_survival_kill_drops_one_pickup_beside_the_body_a_sandbox_kill_none) {
    for (const Map map : {Map::survival, Map::sandbox}) {
        SCOPED_TRACE(map == Map::survival ? "survival" : "sandbox");
        // Both passes register and load a scene under the same name, so each starts from a
        // restarted engine and sets its pools up anew.
        Restart();
        BuildWithPools(map);
        const Vector3 at(3, 0, -2);
        Entity* npc = Pools().InitModNpc(0, at);
        Frames(1);
        // The default enemy record has 50 health, so one hit of 1000 is meant to kill.
        Control(npc).HitHealth(1000, false);
        const auto dropped = Pickups();
        if (map == Map::sandbox) {
            EXPECT_TRUE(dropped.empty());
            continue;
        }
        ASSERT_EQ(dropped.size(), 1u);
        const Vector3 p = dropped[0]->Position();
        // With the kill at (3, 0, -2), x may lie from 1 to 5 and z from -4 to 0, while the height
        // is fixed at 0.5.
        EXPECT_LE(std::abs(p.x - at.x), 2.f);
        EXPECT_LE(std::abs(p.z - at.z), 2.f);
        EXPECT_NEAR(p.y, at.y + 0.5f, 1e-3f);
        EXPECT_TRUE(dropped[0]->GetEntity().ActiveSelf());
    }
}

TEST_F(PoolDropsTest, survival_kills_drop_both_kinds_of_pickup) {
    BuildWithPools(Map::survival);
    // One kill drops a single pickup, so one kill cannot fill both lists; twelve give each kind
    // several chances to turn up.
    for (int i = 0; i < 12; ++i) {
        Entity* npc = Pools().InitModNpc(0, Vector3(float(i), 0, 0));
        Frames(1);
        Control(npc).HitHealth(1000, false);
        for (auto* t : Pickups()) t->GetEntity().SetActive(false);  // taken at once
    }
    // The lists are checked rather than active pickups, since the loop has switched every one off.
    EXPECT_FALSE(items->data_item_hp.item_List.empty());
    EXPECT_FALSE(items->data_item_reload.item_List.empty());
}

TEST_F(PoolDropsTest, a_removed_npc_leaves_the_removal_effect_where_it_stood) {
    BuildWithPools(Map::sandbox);
    Entity* npc = Pools().InitCharacter({4, 0, 1});
    // The kit's NPC template has no tool control, so the test adds one and runs a frame before
    // using it.
    npc->AddComponent<Npc_Tool_Control>();
    Frames(1);
    npc->GetComponent<Npc_Tool_Control>()->Set_Tool(int(State_Bullet::tool_removed));
    ASSERT_EQ(fx->data_Fx_Remove.fx_List.size(), 1u);
    EXPECT_EQ(fx->data_Fx_Remove.fx_List[0]->Position(), Vector3(4, 0, 1));
}

}  // namespace
