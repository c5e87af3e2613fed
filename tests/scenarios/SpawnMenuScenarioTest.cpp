// The spawn menu on the real maps, as a player works it: keys and taps open it and hold the
// game still, pick the tab and the item, and close it; objects come out of the map's pool at the
// crosshair; a locked kind asks for a rewarded ad and stays unlocked until the map is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/templates/Props.h"
#include "content/ui/SpawnMenu.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/Image.h"
#include "services/ManagerAds.h"
#include "spawn/Choose_Npc_Item.h"
#include "spawn/PoolingManager.h"
#include "spawn/PoolingObjectManager.h"
#include "spawn/Popup_Choose_Npc.h"

namespace {

using namespace platform;
using content::ui::kSpawnMenu;
using content::ui::kSpawnMenuButton;
using content::ui::kSpawnMenuClose;
using content::ui::kSpawnMenuItem;
using content::ui::kSpawnMenuKey;
using content::ui::kSpawnMenuTabs;

class SpawnMenuScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        pooling = PoolingManager::ins.Get();
        ASSERT_TRUE(pooling);
        Frames(5);  // the player settles on the deck, the crosshair on the floor
    }

    Choose_Npc_Item& Item(const std::string& label) {
        auto* item = Find(kSpawnMenuItem + label).GetComponent<Choose_Npc_Item>();
        EXPECT_TRUE(item) << label;
        return *item;
    }
    static bool Lit(const Choose_Npc_Item& item) {
        return item.lightframe->GetEntity().ActiveInHierarchy();
    }
    // Events sent since the mark.
    std::vector<std::string> EventsSince(std::size_t mark) {
        const auto all = AnalyticsEvents();
        return {all.begin() + long(std::min(mark, all.size())), all.end()};
    }
    content::ui::SpawnMenu& Menu() {
        return *Find("Game Canvas").GetComponent<content::ui::SpawnMenu>();
    }

    PoolingManager* pooling = nullptr;
};

TEST_F(SpawnMenuScenario, keys_open_the_menu_pick_tab_and_item_and_close_it_again) {
    ASSERT_FALSE(Shown(kSpawnMenu));
    const auto mark = AnalyticsEvents().size();
    Key(kSpawnMenuKey);
    ASSERT_TRUE(Shown(kSpawnMenu));
    EXPECT_EQ(Time::TimeScale(), 0.f) << "the game holds still while the menu is open";
    // A fresh store has no "Tutorial" key: the tutorial's steps are reported too.
    EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"EDITOR_ENTER", "TUTORIAL_START_7",
                                                           "TUTORIAL_COMPLETE_6"}));
    EXPECT_TRUE(Shown(std::string(kSpawnMenuItem) + "TROOPER")) << "opens on the enemies";

    Key(KeyCode::Alpha4);
    EXPECT_EQ(pooling->stateSpawn, StateSpawn::objects);
    EXPECT_TRUE(Shown(std::string(kSpawnMenuItem) + "CRATE"));
    EXPECT_FALSE(Shown(std::string(kSpawnMenuItem) + "TROOPER"));
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Menu().CursorIndex(), 2);
    Key(KeyCode::Return);
    EXPECT_EQ(pooling->id_data, 2);
    EXPECT_TRUE(Lit(Item("BARREL")));
    // Down from the barrel is the car; there is no row below that, nor a column left of 0.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Menu().CursorIndex(), 7);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Menu().CursorIndex(), 7);
    for (int i = 0; i < 9; ++i) Key(KeyCode::LeftArrow);
    EXPECT_EQ(Menu().CursorIndex(), 0);

    // Tab steps to the tools, number 2 jumps to the nextbots (reported), Shift-less Tab wraps.
    Key(KeyCode::Tab);
    EXPECT_EQ(pooling->stateSpawn, StateSpawn::toolGun);
    EXPECT_EQ(Menu().CursorIndex(), 0) << "a new tab starts on its first item";
    // A free tool is equipped through the map's weapon switch, menu open and game stopped.
    ASSERT_TRUE(pooling->default_change_gun);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Return);
    EXPECT_TRUE(Lit(Item("LEVITATE")));
    EXPECT_TRUE(Shown(kSpawnMenu));
    const auto tabs = AnalyticsEvents().size();
    Key(KeyCode::Alpha2);
    EXPECT_EQ(pooling->stateSpawn, StateSpawn::nextbox);
    EXPECT_EQ(EventsSince(tabs), (std::vector<std::string>{"EDITOR_NEXTBOT"}));

    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(kSpawnMenu));
    EXPECT_FALSE(Shown("Pause Panel")) << "Escape closes the menu only";
    EXPECT_EQ(Time::TimeScale(), 1.f);
    Key(kSpawnMenuKey);
    EXPECT_TRUE(Shown(kSpawnMenu));
    EXPECT_TRUE(Shown(std::string(kSpawnMenuItem) + "GRINNER")) << "the tab chosen last";
    Key(kSpawnMenuKey);
    EXPECT_FALSE(Shown(kSpawnMenu)) << "the same key closes it";
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(SpawnMenuScenario, the_spawn_button_places_props_from_the_pool_reusing_a_freed_one) {
    Tap(kSpawnMenuButton);
    Tap(kSpawnMenuTabs[3]);
    Tap(std::string(kSpawnMenuItem) + "CRATE");
    Tap(kSpawnMenuClose);
    ASSERT_EQ(pooling->stateSpawn, StateSpawn::objects);
    ASSERT_EQ(pooling->id_data, 0);
    ASSERT_TRUE(PoolingObjectManager::ins);
    auto& crates = PoolingObjectManager::ins->data_Objects[0].item_List;
    const auto mark = AnalyticsEvents().size();

    ASSERT_TRUE(Shown(content::scenes::kSpawnButton));
    const Transform& eye = Find("Main Camera").GetTransform();
    const Vector3 from = eye.Position(), along = eye.Forward();
    ExpectError("spawn_place_1");  // the framework's trace of its sounds
    Key(content::scenes::kSpawnKey);
    ASSERT_EQ(crates.size(), 1u);
    const Vector3 at = crates[0]->Position();
    const Vector3 offLine = (at - from) - along * math::Dot(at - from, along);
    EXPECT_LT(math::Magnitude(offLine), 0.6f) << "placed off the crosshair's ray";
    // Two more beside it, where the spawn button would put them on the deck.
    const Transform& player = Find("Player").GetTransform();
    for (float side : {-2.f, 2.f}) pooling->Init(at + player.Right() * side + Vector3(0, 0.1f, 0));
    ASSERT_EQ(crates.size(), 3u) << "three crates at once: three instances";
    RunFor(1.f);
    for (const auto& crate : crates)
        EXPECT_NEAR(crate->Position().y, at.y, 0.1f) << "a crate stands on the deck";
    for (const std::string& event : EventsSince(mark))
        EXPECT_EQ(event.rfind("SPAWNGUN_", 0), std::string::npos) << "props are no NPC spawns";

    Transform* middle = crates[1].Get();
    middle->GetEntity().SetActive(false);
    pooling->Init(at + Vector3(0, 0, 3));
    EXPECT_EQ(crates.size(), 3u);
    EXPECT_TRUE(middle->GetEntity().ActiveSelf()) << "the freed middle crate came back";
    for (const auto& crate : crates) EXPECT_TRUE(crate->GetEntity().ActiveSelf());
}

TEST_F(SpawnMenuScenario, a_locked_enemy_asks_for_a_rewarded_ad_and_is_free_until_the_map_ends) {
    RunFor(2.f);  // the rewarded ad loads
    ASSERT_TRUE(ManagerAds::ins && ManagerAds::ins->isAds);
    Tap(kSpawnMenuButton);
    Tap(std::string(kSpawnMenuItem) + "SCOUT");
    ASSERT_EQ(pooling->id_data, 2);
    Choose_Npc_Item& brute = Item("BRUTE");
    ASSERT_TRUE(brute.isads);
    ASSERT_TRUE(brute.ads->ActiveInHierarchy()) << "it wears the ad marker";

    Tap(std::string(kSpawnMenuItem) + "BRUTE");
    ASSERT_TRUE(sdk::AdOverlay::Current().Showing()) << "the rewarded ad is up";
    EXPECT_EQ(pooling->id_data, 2) << "the scout stays chosen while the ad plays";
    EXPECT_TRUE(Lit(Item("SCOUT")));
    RunFor(16.f);  // the full length of the ad
    EXPECT_EQ(pooling->id_data, 1);
    EXPECT_TRUE(Lit(brute));
    EXPECT_FALSE(Lit(Item("SCOUT")));
    EXPECT_FALSE(brute.isads);
    EXPECT_FALSE(brute.ads->ActiveInHierarchy());
    sdk::AdOverlay::Current().Close();
    Frames(2);
    EXPECT_TRUE(Shown(kSpawnMenu));
    EXPECT_EQ(Time::TimeScale(), 0.f) << "the menu still holds the game once the ad is gone";

    // Unlocked for the rest of this map: chosen again without an ad.
    Tap(std::string(kSpawnMenuItem) + "TROOPER");
    Tap(std::string(kSpawnMenuItem) + "BRUTE");
    EXPECT_FALSE(sdk::AdOverlay::Current().Showing());
    EXPECT_EQ(pooling->id_data, 1);
    Tap(kSpawnMenuClose);

    // A new visit to the map locks it again.
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    Frames(2);
    EXPECT_TRUE(Item("BRUTE").isads);
}

class MapsSpawnMenu : public scenarios::ScenarioFixture,
                      public ::testing::WithParamInterface<const char*> {};

// Every map offers every prop in its objects tab, pictured by its icon, and the tool tab's
// icons with the orbital strike and death behind an ad.
TEST_P(MapsSpawnMenu, every_map_fills_its_objects_and_tools_tabs) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(GetParam()));
    Frames(2);
    ASSERT_TRUE(PoolingObjectManager::ins);
    const auto& objects = PoolingObjectManager::ins->data_Objects;
    ASSERT_EQ(objects.size(), content::templates::kProps.size());
    PoolingManager& pools = *PoolingManager::ins;
    ASSERT_TRUE(pools.popup_object && pools.popup_ToolGun);
    const auto& objectItems = pools.popup_object->items;
    ASSERT_EQ(objectItems.size(), objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objectItems[i]->icon->sprite, objects[i].ui_sprite);
        EXPECT_FALSE(objectItems[i]->isads);
    }
    const auto& toolItems = pools.popup_ToolGun->items;
    ASSERT_EQ(pools.sprite_Tool_Gun.size(), 9u);
    ASSERT_EQ(toolItems.size(), 9u);
    for (std::size_t i = 0; i < toolItems.size(); ++i) {
        EXPECT_EQ(toolItems[i]->icon->sprite, pools.sprite_Tool_Gun[i]);
        EXPECT_EQ(toolItems[i]->isads, i == 0 || i == 8) << i;
        EXPECT_TRUE(toolItems[i]->isTool);
    }
    ASSERT_TRUE(pools.popup);
    for (std::size_t i = 0; i < pools.dataPoolings.size(); ++i)
        EXPECT_EQ(pools.popup->items[i]->isads,
                  pools.dataPoolings[i].npc_data->stateAds == StateAds::ads);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapsSpawnMenu,
                         ::testing::Values("Game_1", "Game_2", "Game_3", "Game_4", "Game_5",
                                           "Game_Tutorial"));

}  // namespace
