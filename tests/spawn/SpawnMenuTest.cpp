// The spawn menu's grids and tabs on a small stage: the fills of kinds, objects and tools with
// their locked and free looks, choosing with and without ads, the gun each choice puts in the
// hand, the tab events, and the popup that holds time still.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/ManagerAds.h"
#include "spawn/Choose_Npc_Item.h"
#include "spawn/ListTitleUi.h"
#include "spawn/PoolingManager.h"
#include "spawn/Popup_Choose_Npc.h"
#include "spawn/TitleUiButton.h"
#include "spawn/UiManager.h"
#include "support/EngineFixture.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"

namespace {

using namespace platform;

// The size goes in the last two parts of rect. Each call makes a new object, so tests that compare
// sprite pointers can tell apart two sprites of the same name and size.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, float w, float h) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->rect = Vector4(0, 0, w, h);
    return s;
}

// The RectTransform goes on before the image, and on the same entity, because the tests reach it
// through the image to read the size it was given.
Image& ImageOn(Entity& e) {
    e.AddComponent<RectTransform>();
    return e.AddComponent<Image>();
}

class SpawnMenuTest : public testing_support::EngineFixture {
  protected:
    // The base set-up runs first, since Stage() needs the engine's active scene. The pooling
    // manager is made here because each choice is read back from its id_data.
    void SetUp() override {
        EngineFixture::SetUp();
        Entity& e = Stage().CreateEntity("PoolingManager");
        pools = &e.AddComponent<PoolingManager>();
    }

    Scene& Stage() { return engine().ActiveScene(); }

    // A grid of n items, each with its pictures and marks as the menu builds them.
    Popup_Choose_Npc& Grid(int n, bool tools = false) {
        Entity& g = Stage().CreateEntity("Grid");
        auto& grid = g.AddComponent<Popup_Choose_Npc>();
        // Entity names count from 1 and items from 0, so items[0] is "Item 1".
        for (int i = 0; i < n; ++i) {
            Entity& e = g.CreateChild("Item " + std::to_string(i + 1));
            auto& item = e.AddComponent<Choose_Npc_Item>();
            item.popup = Ref<Popup_Choose_Npc>(grid);
            item.bgPopup = Ref<Image>(ImageOn(e));
            item.icon = Ref<Image>(ImageOn(e.CreateChild("Icon")));
            item.lightframe = Ref<Image>(ImageOn(e.CreateChild("Light Frame")));
            item.select = Ref<Entity>(e.CreateChild("Select"));
            item.ads = Ref<Entity>(e.CreateChild("Ads"));
            // The four look sprites are the fixture's own and are shared by all the items, so
            // ExpectLook can compare pointers to see which look an item wears.
            item.popupAds = bgLocked;
            item.popupDefault = bgFree;
            item.lightframeAds = frameLocked;
            item.lightframeDefault = frameFree;
            item.isTool = tools;
            // Appended in creation order, so items[i] is the one expected to show record i.
            grid.items.emplace_back(item);
        }
        return grid;
    }

    // n kinds; those listed in locked are offered behind a rewarded ad.
    static std::vector<DataPooling> Kinds(int n, std::vector<int> locked) {
        std::vector<DataPooling> kinds;
        for (int i = 0; i < n; ++i) {
            auto data = std::make_shared<Character_Data>();
            // The width grows with the index, 100 for kind 0 and 103 for kind 3, so an icon shown
            // at another kind's size is caught.
            data->iconUi = MakeSprite("kind" + std::to_string(i), 100.f + float(i), 90);
            // A record whose index is not in the list keeps the default stateAds, and an index
            // outside 0 to n - 1 matches no record.
            for (int l : locked)
                if (l == i) data->stateAds = StateAds::ads;
            DataPooling record;
            record.Name = "Kind " + std::to_string(i);
            record.npc_data = data;
            kinds.push_back(std::move(record));
        }
        return kinds;
    }

    // The player's gun modes: the controller and the mode-button row, the tool menu's switch.
    void GunModes() {
        Entity& e = Stage().CreateEntity("Player Gun Controller");
        controller = &e.AddComponent<Player_Gun_Controller>();
        controller->state_Gun = State_Gun::defaultGun;
        controller->ui_Spawn_Gun = Ref<Entity>(Stage().CreateEntity("Spawn Gun Panel"));
        controller->ui_Tool_Gun = Ref<Entity>(Stage().CreateEntity("Tool Gun Panel"));
        // Both panels start closed, so finding one open later shows that a choice switched the
        // gun.
        controller->ui_Spawn_Gun->SetActive(false);
        controller->ui_Tool_Gun->SetActive(false);
        Stage().CreateEntity("UI_Change_Gun").AddComponent<UI_Change_Gun>();
        Entity& box = Stage().CreateEntity("Default Gun Switch");
        // The box is put to sleep before the switch is added to it, so the component joins an
        // inactive entity.
        box.SetActive(false);
        pools->default_change_gun = Ref<Switch_Gun_Box>(box.AddComponent<Switch_Gun_Box>());
    }

    // An ads manager that is up (isAds) or not; its ads are never served here, so a locked
    // item's request stays pending.
    ManagerAds& Ads(bool up) {
        Entity& e = Stage().CreateEntity("ManagerAds");
        // The entity must be inactive before the component is added, or the manager would start
        // up. As it never starts, the static ins is set by hand below, and each call replaces it.
        e.SetActive(false);
        ManagerAds& ads = e.AddComponent<ManagerAds>();
        ads.isAds = up;
        ManagerAds::ins = &ads;  // the live one, without starting the ad services
        return ads;
    }

    // How a filled item must look: a locked one wears the ad marker and the locked sprites, a
    // free one its select mark and the free sprites; none is highlighted.
    void ExpectLook(const Choose_Npc_Item& item, int index, const Sprite* icon, bool locked) const {
        SCOPED_TRACE("item " + std::to_string(index));
        EXPECT_EQ(item.index, index);
        EXPECT_EQ(item.icon->sprite.get(), icon);
        // A null icon is still compared above, but it has no native size to check.
        if (icon) {
            EXPECT_EQ(item.icon->GetComponent<RectTransform>()->sizeDelta, icon->NativeSize())
                << "the icon shows at its native size";
        }
        EXPECT_EQ(item.isads, locked);
        EXPECT_EQ(item.ads->ActiveSelf(), locked);
        EXPECT_EQ(item.select->ActiveSelf(), !locked);
        EXPECT_EQ(item.bgPopup->sprite, locked ? bgLocked : bgFree);
        EXPECT_EQ(item.lightframe->sprite, locked ? frameLocked : frameFree);
        // The highlight is the light frame's entity being active, separate from its sprite; Lit
        // reads the same flag.
        EXPECT_FALSE(item.lightframe->GetEntity().ActiveSelf());
    }

    static bool Lit(const Choose_Npc_Item& item) {
        return item.lightframe->GetEntity().ActiveSelf();
    }
    // Names of the events reported so far. The tests note the count before an action and look only
    // at what comes after it, so earlier events do not matter.
    static std::vector<std::string> Events() { return sdk::Analytics::Service().EventNames(); }

    PoolingManager* pools = nullptr;
    // Null until GunModes runs; the tests that only look at grids leave it so.
    Player_Gun_Controller* controller = nullptr;
    std::shared_ptr<Sprite> bgFree = MakeSprite("bg free", 2, 2);
    std::shared_ptr<Sprite> bgLocked = MakeSprite("bg locked", 2, 2);
    std::shared_ptr<Sprite> frameFree = MakeSprite("frame free", 2, 2);
    std::shared_ptr<Sprite> frameLocked = MakeSprite("frame locked", 2, 2);
};

// ---- Fills --------------------------------------------------------------------------------

TEST_F(SpawnMenuTest, kinds_fill_in_record_order_with_the_ad_lock_of_each_record) {
    auto& grid = Grid(4);
    grid.items[2]->lightframe->GetEntity().SetActive(true);  // a highlight left from before
    // Locked and free records alternate, so a lock state carried over from the previous item would
    // show. The list stays in a local because the icons are compared with its sprites afterwards.
    const auto kinds = Kinds(4, {1, 3});
    grid.Init(kinds);
    for (int i = 0; i < 4; ++i)
        ExpectLook(*grid.items[std::size_t(i)], i, kinds[std::size_t(i)].npc_data->iconUi.get(),
                   i == 1 || i == 3);
}

TEST_F(SpawnMenuTest, objects_fill_free_and_tools_by_their_lock_list) {
    auto& objects = Grid(3);
    std::vector<Data_Object> records(3);
    // Same name and size for all three, so only the pointer tells whether each item got its own
    // record's sprite.
    for (int i = 0; i < 3; ++i) records[std::size_t(i)].ui_sprite = MakeSprite("o", 60, 70);
    objects.InitObject(records);
    for (int i = 0; i < 3; ++i)
        ExpectLook(*objects.items[std::size_t(i)], i, records[std::size_t(i)].ui_sprite.get(),
                   false);

    auto& tools = Grid(3, true);
    std::vector<std::shared_ptr<const Sprite>> icons{MakeSprite("a", 8, 8), MakeSprite("b", 9, 9),
                                                     MakeSprite("c", 7, 7)};
    // Tools take their lock from this list by position: items 0 and 2 are locked and item 1 is
    // free, hence i != 1 below.
    tools.InitToolGun(icons, {true, false, true});
    for (int i = 0; i < 3; ++i)
        ExpectLook(*tools.items[std::size_t(i)], i, icons[std::size_t(i)].get(), i != 1);
}

TEST_F(SpawnMenuTest, items_past_the_end_of_the_list_are_hidden_and_a_short_lock_list_frees) {
    auto& tools = Grid(3, true);
    // Three items for two icons: item 2 has no icon and must be hidden, while item 1 still reads
    // its own lock entry.
    tools.InitToolGun({MakeSprite("a", 8, 8), MakeSprite("b", 8, 8)}, {false, true});
    EXPECT_TRUE(tools.items[0]->GetEntity().ActiveSelf());
    EXPECT_TRUE(tools.items[1]->isads);
    EXPECT_FALSE(tools.items[2]->GetEntity().ActiveSelf()) << "nothing to show";

    auto& more = Grid(2, true);
    // Here the lock list is the short one, with one entry for two icons, so item 1 must be filled
    // without reading past its end.
    more.InitToolGun({MakeSprite("a", 8, 8), MakeSprite("b", 8, 8)}, {true});
    EXPECT_TRUE(more.items[0]->isads);
    EXPECT_FALSE(more.items[1]->isads) << "no entry in the lock list: free";
}

TEST_F(SpawnMenuTest, the_pooling_manager_fills_every_tab_on_its_first_frame) {
    pools->dataPoolings = Kinds(2, {1});
    pools->dataPoolingNextBox = Kinds(3, {});
    pools->dataPoolingAlly = Kinds(1, {0});
    pools->sprite_Tool_Gun = {MakeSprite("t0", 8, 8), MakeSprite("t1", 8, 8)};
    pools->ads_Tool_Gun = {false, true};
    // Each grid has exactly as many items as its list has records (2, 3, 1 and 2), in the order
    // the popups are assigned below.
    Popup_Choose_Npc* grids[] = {&Grid(2), &Grid(3), &Grid(1), &Grid(2, true)};
    pools->popup = Ref<Popup_Choose_Npc>(*grids[0]);
    pools->popup_nextBox = Ref<Popup_Choose_Npc>(*grids[1]);
    pools->popup_ally = Ref<Popup_Choose_Npc>(*grids[2]);
    pools->popup_ToolGun = Ref<Popup_Choose_Npc>(*grids[3]);
    // A fill writes the item's position, so the 0 expected at the end can only come from a fill
    // after this point.
    for (auto* g : grids) g->items[0]->index = -1;  // unfilled until the first frame
    Frames(1);
    EXPECT_EQ(grids[0]->items[1]->icon->sprite, pools->dataPoolings[1].npc_data->iconUi);
    EXPECT_TRUE(grids[0]->items[1]->isads);
    EXPECT_EQ(grids[1]->items[2]->icon->sprite, pools->dataPoolingNextBox[2].npc_data->iconUi);
    EXPECT_TRUE(grids[2]->items[0]->isads);
    EXPECT_EQ(grids[3]->items[1]->icon->sprite, pools->sprite_Tool_Gun[1]);
    EXPECT_TRUE(grids[3]->items[1]->isads);
    for (auto* g : grids) EXPECT_EQ(g->items[0]->index, 0);
}

// ---- Choosing -----------------------------------------------------------------------------

TEST_F(SpawnMenuTest, a_free_kind_is_chosen_at_once_with_its_highlight_alone) {
    auto& grid = Grid(3);
    grid.Init(Kinds(3, {}));
    grid.items[0]->Choose();
    // The second choice must also put out the highlight of the first, not just light its own.
    grid.items[2]->Choose();
    EXPECT_EQ(pools->id_data, 2);
    EXPECT_FALSE(Lit(*grid.items[0]));
    EXPECT_TRUE(Lit(*grid.items[2]));
}

TEST_F(SpawnMenuTest, a_locked_kind_waits_for_the_ad_and_the_previous_choice_stays_meanwhile) {
    ManagerAds& ads = Ads(true);
    auto& grid = Grid(3);
    grid.Init(Kinds(3, {1}));
    // A free kind is chosen first, so there is a choice and a highlight that the pending ad could
    // wrongly disturb.
    grid.items[2]->Choose();
    ASSERT_EQ(pools->id_data, 2);

    grid.items[1]->Choose();
    EXPECT_EQ(pools->id_data, 2) << "not chosen before the ad pays";
    EXPECT_TRUE(Lit(*grid.items[2]));
    EXPECT_FALSE(Lit(*grid.items[1]));
    EXPECT_TRUE(grid.items[1]->isads);
    ASSERT_TRUE(ads.OnCompleteRewardMethod) << "the unlock waits on the ad";

    // Called by hand, since no ad is served here. It runs the waiting callback, which both unlocks
    // the item and completes the choice made before the ad.
    ads.CompleteRewardedVideo(true);  // the ad paid out
    EXPECT_EQ(pools->id_data, 1);
    EXPECT_TRUE(Lit(*grid.items[1]));
    EXPECT_FALSE(Lit(*grid.items[2]));
    const Choose_Npc_Item& unlocked = *grid.items[1];
    EXPECT_FALSE(unlocked.isads);
    EXPECT_FALSE(unlocked.ads->ActiveSelf());
    EXPECT_TRUE(unlocked.select->ActiveSelf());
    EXPECT_EQ(unlocked.bgPopup->sprite, bgFree);
    EXPECT_EQ(unlocked.lightframe->sprite, frameFree);

    // Unlocked, it is chosen again with a tap and no ad.
    grid.items[0]->Choose();
    // Item 0 was chosen in between, so id_data goes from 1 to 0 and back to 1; without that step
    // the check would pass even if this tap did nothing.
    grid.items[1]->Choose();
    EXPECT_EQ(pools->id_data, 1);
    // An empty callback shows that the tap asked for no new ad and that the paid one was cleared.
    EXPECT_FALSE(ads.OnCompleteRewardMethod);
}

TEST_F(SpawnMenuTest, with_ads_off_a_locked_kind_is_chosen_at_once_and_keeps_its_locked_look) {
    // The round with a manager comes first and removes it at its end, so the second round runs
    // with none at all.
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "ads manager not up" : "no ads manager");
        if (withManager) Ads(false);
        auto& grid = Grid(2);
        grid.Init(Kinds(2, {1}));
        // The first round leaves id_data at 1, which would satisfy the second round's check
        // without any choice being made.
        pools->id_data = 0;
        grid.items[1]->Choose();
        EXPECT_EQ(pools->id_data, 1);
        EXPECT_TRUE(Lit(*grid.items[1]));
        // The choice goes through but unlocks nothing: the item keeps its lock flag, marker and
        // locked frame, unlike after a paid ad.
        EXPECT_TRUE(grid.items[1]->isads);
        EXPECT_TRUE(grid.items[1]->ads->ActiveSelf());
        EXPECT_EQ(grid.items[1]->lightframe->sprite, frameLocked);
        if (withManager) {
            engine().Destroy(ManagerAds::ins->GetEntity());
            // Gives the destruction a frame to finish before the next round chooses with no
            // manager.
            Frames(1);
        }
    }
}

TEST_F(SpawnMenuTest, choosing_a_kind_or_an_object_puts_the_spawn_gun_in_the_hand) {
    GunModes();
    Ads(true);
    auto& grid = Grid(2);
    grid.Init(Kinds(2, {1}));
    for (int item : {0, 1}) {  // free, and locked with the ad still to come
        SCOPED_TRACE("item " + std::to_string(item));
        // Back to the default gun each round, or the spawn gun left by item 0 would pass the
        // checks for item 1. The assertion after it makes sure the panel really closed.
        controller->SwitchState(int(State_Gun::defaultGun));
        ASSERT_FALSE(controller->ui_Spawn_Gun->ActiveSelf());
        grid.items[std::size_t(item)]->Choose();
        EXPECT_EQ(controller->state_Gun, State_Gun::spawnGun);
        EXPECT_TRUE(controller->ui_Spawn_Gun->ActiveSelf());
    }
}

TEST_F(SpawnMenuTest, choosing_a_tool_equips_the_tool_gun_at_inventory_index_plus_19) {
    GunModes();
    Ads(true);
    auto& tools = Grid(9, true);
    // All nine items share one sprite, since only the equipped tool matters here.
    std::vector<std::shared_ptr<const Sprite>> icons(9, MakeSprite("t", 8, 8));
    std::vector<bool> locked(9, false);
    locked[8] = true;
    tools.InitToolGun(icons, locked);
    for (int item : {4, 8, 0}) {  // a middle one, a locked one (equipped all the same), the first
        SCOPED_TRACE("tool " + std::to_string(item));
        tools.items[std::size_t(item)]->Choose();
        EXPECT_EQ(controller->state_Gun, State_Gun::toolGun);
        // Items 4, 8 and 0 give 23, 27 and 19. The gun state is not reset between rounds, so after
        // the first one this id is what shows that a choice took effect.
        EXPECT_EQ(controller->id_tool, item + 19);
        EXPECT_TRUE(controller->ui_Tool_Gun->ActiveSelf());
    }
}

// ---- Tabs and the popup -------------------------------------------------------------------

struct TabCase {
    // The index passed to ChooseButton, with the exact events that opening the tab must add; an
    // empty list means it must report nothing.
    int tab;
    std::vector<std::string> events;
};

TEST_F(SpawnMenuTest,
       a_tab_lights_its_button_opens_its_grid_alone_and_reports_allies_and_nextbots) {
    const std::vector<TabCase> cases{
        {0, {}}, {1, {"EDITOR_NEXTBOT"}}, {2, {"EDITOR_ALLY"}}, {3, {}}, {4, {}}};
    Entity& row = Stage().CreateEntity("Tabs");
    auto& titles = row.AddComponent<ListTitleUi>();
    for (int i = 0; i < 5; ++i) {
        Entity& b = row.CreateChild("Tab " + std::to_string(i));
        auto& title = b.AddComponent<TitleUiButton>();
        title.image = Ref<Image>(ImageOn(b));
        // The two sprites differ in size as well as in picture, so a button that changes its
        // sprite but keeps its old size is caught.
        title.onSprite = MakeSprite("on", 300, 100);
        title.offSprite = MakeSprite("off", 280, 90);
        titles.buttons.emplace_back(title);
        // Button i and grid i are added in the same pass, because ChooseButton uses one index for
        // both lists.
        titles.popupList.emplace_back(Stage().CreateEntity("Grid " + std::to_string(i)));
    }
    for (const TabCase& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        const auto before = Events().size();
        titles.ChooseButton(c.tab);
        const auto events = Events();
        // Comparing the whole tail checks the number and order of the new events, not just that
        // the right one is among them.
        EXPECT_EQ(std::vector<std::string>(events.begin() + long(before), events.end()), c.events);
        // All five are checked each round, so the tab opened in the round before must have closed
        // its grid and gone back to its off sprite and size.
        for (int i = 0; i < 5; ++i) {
            const auto& title = *titles.buttons[std::size_t(i)];
            const bool open = i == c.tab;
            EXPECT_EQ(titles.popupList[std::size_t(i)]->ActiveSelf(), open);
            EXPECT_EQ(title.image->sprite, open ? title.onSprite : title.offSprite);
            EXPECT_EQ(title.image->GetComponent<RectTransform>()->sizeDelta,
                      (open ? title.onSprite : title.offSprite)->NativeSize());
        }
    }
}

// One opening of the menu: whether the "Tutorial" preference is set beforehand, and the events
// expected, in order. While the tutorial runs, the start of step 7 is reported before the
// completion of step 6.
struct PopupCase {
    const char* name;
    bool tutorialDone;
    std::vector<std::string> events;
};

TEST_F(SpawnMenuTest, opening_the_spawn_menu_stops_time_and_closing_restarts_it) {
    const std::vector<PopupCase> cases{
        {"tutorial done", true, {"EDITOR_ENTER"}},
        {"tutorial running", false, {"EDITOR_ENTER", "TUTORIAL_START_7", "TUTORIAL_COMPLETE_6"}}};
    Entity& e = Stage().CreateEntity("Canvas");
    auto& panels = e.AddComponent<UiManager>();
    Entity& menu = Stage().CreateEntity("Spawn Menu");
    menu.SetActive(false);
    panels.spawnNpcPopup = Ref<Entity>(menu);
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set or deleted explicitly in each round, since the value from the round before would
        // otherwise still be there.
        if (c.tutorialDone)
            PlayerPrefs::SetInt("Tutorial", 1);
        else
            PlayerPrefs::DeleteKey("Tutorial");
        const auto before = Events().size();
        panels.OnSpawnPopup();
        const auto events = Events();
        EXPECT_EQ(std::vector<std::string>(events.begin() + long(before), events.end()), c.events);
        EXPECT_TRUE(menu.ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 0.f);
        // Read after the menu opens, so the ten frames that follow must leave it exactly the same.
        const float then = Time::GameTime();
        Frames(10);
        EXPECT_EQ(Time::GameTime(), then) << "no game time passes while the menu is open";
        panels.EndSpawnPopup();
        EXPECT_FALSE(menu.ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 1.f);
        Frames(1);
        // A single frame is enough to show that the clock runs again, as any advance makes the
        // time greater.
        EXPECT_GT(Time::GameTime(), then);
        // events was taken after opening, so an equal count means that closing added none.
        EXPECT_EQ(Events().size(), events.size()) << "closing reports nothing";
    }
}

}  // namespace
