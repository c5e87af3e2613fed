/*
 * Checks how Inventory gathers its weapons, which one it makes active and what it does with an
 * index out of range. Nothing is equipped until Init is called, so the tests that equip, step or
 * reload begin with it. Results are read from two sides, the inventory's own answers and the
 * active flags of the weapon entities, and the two must agree.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FrameworkStubs.h"
#include "frontline/Inventory.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using framework_stubs::StubWeapon;
using Solvane::Frontline::Inventory;

// The player's inventory with three weapons as children; the third sits under an inactive
// holder, as a weapon the scene keeps hidden.
class InventoryTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Entity& player = engine().ActiveScene().CreateEntity("Inventory");
        // Added before its weapons exist, so the list cannot be filled at this point; Init has to
        // do the collecting.
        inventory = &player.AddComponent<Inventory>();
        weapon[0] = &player.CreateChild("Spawn Gun").AddComponent<StubWeapon>();
        weapon[1] = &player.CreateChild("Tool Gun").AddComponent<StubWeapon>();
        platform::Entity& holder = player.CreateChild("Holder");
        holder.SetActive(false);
        weapon[2] = &holder.CreateChild("Rifle").AddComponent<StubWeapon>();
    }
    // Reads the entity's own flag, which an inactive parent does not change. That is why the Rifle
    // can count as active after Equip(2) although its holder was switched off.
    bool Active(int i) const { return weapon[i]->GetEntity().ActiveSelf(); }

    Inventory* inventory = nullptr;
    StubWeapon* weapon[3] = {};
};

TEST_F(InventoryTest, InitCollectsEveryWeaponInHierarchyOrderAndEquipsTheStartOne) {
    EXPECT_EQ(inventory->GetEquippedIndex(), -1);
    // The shared instance is available as soon as the component is added, before Init.
    EXPECT_EQ(Inventory::ins.Get(), inventory);
    // Starting at 1 and not 0 shows that the index is used and that the first weapon is not simply
    // taken.
    inventory->Init(1);
    ASSERT_EQ(inventory->weapons.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(inventory->weapons[i].Get(), weapon[i]);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2));
    EXPECT_EQ(inventory->GetEquipped(), weapon[1]);
    EXPECT_EQ(inventory->GetEquippedIndex(), 1);
}

struct NeighbourCase {
    const char* name;
    int equipped;
    // Here last means the index before the equipped one, not the end of the list: with 1 equipped
    // it is 0.
    int next, last;
    friend void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }
};

// The numbers rest on the fixture's three weapons: 2 + 1 = 3 is past the end and becomes 0, and 0
// - 1 becomes 2.
const NeighbourCase kNeighbours[] = {
    {"middle", 1, 2, 0},
    {"last_wraps_forward_to_the_first", 2, 0, 1},
    {"first_wraps_back_to_the_last", 0, 1, 2},
};

class InventoryNeighbours : public InventoryTest,
                            public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(InventoryNeighbours, WrapAround) {
    const NeighbourCase& c = GetParam();
    inventory->Init(c.equipped);
    // Both neighbours are asked after a single Init, so asking for the next one must not move the
    // equipped index.
    EXPECT_EQ(inventory->GetNextIndex(), c.next);
    EXPECT_EQ(inventory->GetLastIndex(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Cases, InventoryNeighbours, ::testing::ValuesIn(kNeighbours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, EquipSwapsTheActiveWeapon) {
    inventory->Init(0);
    EXPECT_EQ(inventory->Equip(2), weapon[2]);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(2));
    EXPECT_EQ(inventory->GetEquippedIndex(), 2);
}

TEST_F(InventoryTest, AnInvalidOrCurrentIndexChangesNothing) {
    inventory->Init(1);
    // 1 is already equipped, 3 is one past the end and -1 lies below the range. Equip returns the
    // weapon still in hand in each case, not null.
    for (int index : {1, 3, -1}) {
        EXPECT_EQ(inventory->Equip(index), weapon[1]) << index;
        EXPECT_EQ(inventory->GetEquippedIndex(), 1) << index;
        EXPECT_TRUE(Active(1)) << index;
        EXPECT_FALSE(Active(0)) << index;
        EXPECT_FALSE(Active(2)) << index;
    }
}

TEST_F(InventoryTest, AnInvalidStartIndexLeavesNothingEquipped) {
    inventory->Init(5);
    EXPECT_EQ(inventory->GetEquipped(), nullptr);
    EXPECT_EQ(inventory->GetEquippedIndex(), -1);
    // The first two weapons were active before Init, so it must switch them off even when the
    // start index fits none.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(i));
}

TEST_F(InventoryTest, ReloadReachesTheWeaponAtItsIndexOnly) {
    inventory->Init(0);
    // Index 2 is not the equipped weapon, so Reload goes by its argument. The two calls after it
    // are out of range and must be ignored.
    inventory->Reload(2);
    inventory->Reload(3);
    inventory->Reload(-1);
    EXPECT_EQ(weapon[0]->reloads, 0);
    EXPECT_EQ(weapon[2]->reloads, 1);
}

}  // namespace
