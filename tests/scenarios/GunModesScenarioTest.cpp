// The gun modes on the real maps: every map opens with the spawn gun and holds its weapon
// boxes; the mode buttons, their keys, the controller's button and the wheel switch modes and
// weapons through the desktop's own bindings; walking into a box hands its weapon over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "content/scenes/MapScene.h"
#include "content/ui/GunModeBar.h"
#include "core/flow/GameManager.h"
#include "frontline/Character.h"
#include "frontline/FrameworkStubs.h"
#include "frontline/Inventory.h"
#include "frontline/Movement.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "spawn/PoolingManager.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"
#include "tools/UiButton_Gun_Ingame.h"
#include "tools/WeaponHolderManager.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;
using Solvane::Frontline::Inventory;

// Inventory indices of the layout: the spawn gun, the real weapons, the tool guns.
constexpr int kLastWeapon = 18, kFirstTool = 19, kInventorySize = 28;
constexpr float kEquipTime = 2.f;  // seconds: long enough for a holster and draw

// Drives the gun modes of a real map through injected input and reads the result back from the
// singletons, the panels and the mode row. Open comes first in each test, as the other helpers
// follow the ins pointers without a check of their own.
class GunModesScenario : public scenarios::ScenarioFixture {
  protected:
    // The map with the desktop's bindings, as the app applies them.
    void Open(const std::string& map) {
        // A fatal assertion inside a helper only leaves that helper, so the wrapper is needed to
        // stop here as well when the map fails to open.
        ASSERT_NO_FATAL_FAILURE(OpenMap(map));
        app::InputBindings::Load(Settings::Current()).Apply(Input::Actions());
        Frames(2);
        // Checked once here, since Modes, Equipped and LitButton dereference these pointers
        // directly.
        ASSERT_TRUE(Player_Gun_Controller::ins);
        ASSERT_TRUE(UI_Change_Gun::ins);
        ASSERT_TRUE(Inventory::ins);
    }
    // The whole inventory layout, made up of stand-in weapons where the rig holds fewer.
    void FillInventory() {
        Inventory& inventory = *Inventory::ins;
        for (auto i = inventory.weapons.size(); i < std::size_t(kInventorySize); ++i)
            inventory.GetEntity()
                .CreateChild("Stand-in " + std::to_string(i))
                .AddComponent<framework_stubs::StubWeapon>();
        // The old index is dropped before Init, so that weapon 0 is equipped afresh rather than
        // taken for the one already in hand.
        inventory.equippedIndex = -1;
        inventory.Init(0);
        // An exact match: the tests below rely on 18 being the last real weapon and 27 the last
        // tool gun.
        ASSERT_EQ(inventory.weapons.size(), std::size_t(kInventorySize));
    }
    Player_Gun_Controller& Modes() { return *Player_Gun_Controller::ins; }
    int Equipped() { return Inventory::ins->GetEquippedIndex(); }
    // Which of the spawn, guns and tool panels are up, and whether the drag control is.
    std::vector<bool> Panels() {
        // The order matters to the expectations: spawn mode reads {true, false, false, true}, guns
        // mode {false, true, false, false} and tool mode {false, false, true, false}.
        return {Shown(content::ui::kSpawnGunPanel), Shown(content::ui::kGunPanel),
                Shown(content::ui::kToolGunPanel), Shown(content::ui::kDragUi)};
    }
    // Index of the one button whose image shows its own onGun sprite. No lit button and several
    // lit buttons both give -1, so a row that fails to put out the old button cannot pass.
    int LitButton() {
        int lit = -1, count = 0;
        const auto& row = UI_Change_Gun::ins->ButtonGunList;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]->image->sprite == row[i]->onGun) lit = int(i), ++count;
        return count == 1 ? lit : -1;
    }
    // One frame lets the scroll be read; the equip time then lets the holster and draw finish, so
    // Equipped can be checked straight after.
    void Wheel(float y) {
        Input::InjectMouseScroll(Vector2(0, y));
        Frames(1);
        RunFor(kEquipTime);
    }
    // The press and the release fall in separate frames, so that the game sees the button go down
    // and come up once.
    void Pad(GamepadButton button) {
        Input::InjectGamepadButton(button, true);
        Frames(1);
        Input::InjectGamepadButton(button, false);
        Frames(1);
    }
};

// ---- Every map ------------------------------------------------------------------------------

class GunModesOnEveryMap : public GunModesScenario,
                           public testing::WithParamInterface<const char*> {};

// Checks the opening state before any input, then each weapon box the holder lists.
TEST_P(GunModesOnEveryMap, OpensWithTheSpawnGunAndHoldsItsWeaponBoxes) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    EXPECT_EQ(Modes().state_Gun, State_Gun::spawnGun);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(LitButton(), 0);
    EXPECT_EQ(Equipped(), 0);

    auto* holder = Find("WeaponHolderManager").GetComponent<WeaponHolderManager>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->objects.empty());
    ASSERT_FALSE(holder->objectsTaget.empty());
    // The rig's own weapon count, as FillInventory is not called here; it bounds the ids a box may
    // offer.
    const int count = int(Inventory::ins->weapons.size());
    for (const Ref<Entity>& e : holder->objectsTaget) {
        SCOPED_TRACE(e->Name());
        EXPECT_TRUE(e->ActiveSelf());
        const auto* box = e->GetComponent<Switch_Gun_Box>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->id_title_gun, 1);
        EXPECT_FALSE(box->id.empty());
        for (const std::int32_t id : box->id) EXPECT_TRUE(id >= 0 && id < count) << id;
        // With a single weapon the check above leaves 0 as the only possible id. With more, a box
        // must keep to 1 to 18, which rules out the spawn gun at 0 and the tool guns from 19.
        if (count > 1) {
            for (const std::int32_t id : box->id) EXPECT_TRUE(id >= 1 && id <= kLastWeapon) << id;
        }
        // The gun a box hands over must come from its own list.
        EXPECT_NE(std::find(box->id.begin(), box->id.end(), box->idGun), box->id.end());
        // The free portal marks exactly the boxes that need no ad: on for a free box, off for an
        // ad box.
        EXPECT_EQ(box->freePortal->ActiveSelf(), !box->isAds);
    }
    EXPECT_TRUE(GameManager::ins->ads_gun_box);
    EXPECT_TRUE(PoolingManager::ins->default_change_gun);
}

// The hunt's player is a nextbot with no guns (HuntPlayerScenarioTest).
INSTANTIATE_TEST_SUITE_P(Maps, GunModesOnEveryMap,
                         testing::Values("Game_1", "Game_2", "Game_3", "Game_4", "Game_Tutorial"),
                         [](const auto& i) { return std::string(i.param); });

// ---- Switching ------------------------------------------------------------------------------

TEST_F(GunModesScenario, KeysButtonsThePadAndTheWheelSwitchModesAndWeapons) {
    // The steps below build on each other: each starts in the mode and with the weapon the one
    // before left.
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    ASSERT_NO_FATAL_FAILURE(FillInventory());

    // The guns' key: the guns' panel and weapon 1.
    Key(KeyCode::Alpha2);
    RunFor(kEquipTime);
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(LitButton(), 1);
    EXPECT_EQ(Equipped(), 1);

    // The wheel steps through the real weapons and wraps round them, never to the spawn gun.
    Wheel(1);
    EXPECT_EQ(Modes().id, 2);
    EXPECT_EQ(Equipped(), 2);
    // Two steps back from weapon 2: the first reaches 1, the second wraps to 18 instead of going
    // down to the spawn gun at 0.
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(Modes().id, kLastWeapon);
    EXPECT_EQ(Equipped(), kLastWeapon);
    Key(KeyCode::E);  // the wheel's key
    // One step forward from 18 wraps to 1. This also leaves the guns mode on weapon 1, which the
    // end of the test relies on.
    RunFor(kEquipTime);
    EXPECT_EQ(Equipped(), 1);

    // The tool gun's button by a tap; the wheel then steps through the tool guns.
    Tap(content::ui::kGunModeButtons[2]);
    RunFor(kEquipTime);
    EXPECT_EQ(Modes().state_Gun, State_Gun::toolGun);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(LitButton(), 2);
    EXPECT_EQ(Equipped(), kFirstTool);
    Wheel(-1);
    // One step back from the first tool gun, 19, wraps to 27, so the wheel stays within the tool
    // guns.
    EXPECT_EQ(Equipped(), kInventorySize - 1);

    // The controller's mode button goes round to the spawn gun, where the wheel does nothing.
    Pad(GamepadButton::RightStickPress);
    RunFor(kEquipTime);
    EXPECT_EQ(Modes().state_Gun, State_Gun::spawnGun);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(LitButton(), 0);
    EXPECT_EQ(Equipped(), 0);
    Wheel(1);
    EXPECT_EQ(Equipped(), 0);
    // The second press goes on from the spawn gun to the guns, so the button's round is tool,
    // spawn, guns.
    Pad(GamepadButton::RightStickPress);
    RunFor(kEquipTime);
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(Equipped(), 1) << "the guns mode keeps its last weapon";

    Key(KeyCode::Alpha1);
    RunFor(kEquipTime);
    EXPECT_EQ(Modes().state_Gun, State_Gun::spawnGun);
    EXPECT_EQ(Equipped(), 0);
}

// Guns mode with weapon 1 is set up first, so a leak would show: key 3 would bring the tool guns,
// and the wheel would move the id to 2.
TEST_F(GunModesScenario, APausedGameIgnoresTheModeKeysAndTheWheel) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    ASSERT_NO_FATAL_FAILURE(FillInventory());
    Key(KeyCode::Alpha2);
    RunFor(kEquipTime);
    Key(KeyCode::Escape);  // the pause panel covers the row
    ASSERT_TRUE(Shown("Pause Panel"));
    Key(KeyCode::Alpha3);
    Wheel(1);
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(Modes().id, 1);
    EXPECT_EQ(Equipped(), 1);
}

TEST_F(GunModesScenario, TheModeRowAndItsKeysStayWhenTheOnScreenControlsAreHidden) {
    // Written before the map opens, so that its controls come up already hidden.
    Settings::Current().SetBool(content::scenes::kShowTouchControlsSetting, false);
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    EXPECT_TRUE(Shown(content::ui::kGunModeButtons[1]));
    Key(KeyCode::Alpha2);
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(LitButton(), 1);
}

TEST_F(GunModesScenario, AModeButtonTapsOnce) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    RunFor(1);  // the map's own first sounds are over
    // Counts the pooled sources now playing a clip whose name starts with "tap". Each source adds
    // 0 or 1, the clip is tested before its name is read, and a pool that does not exist yet
    // counts as none.
    auto taps = [&] {
        int n = 0;
        if (Entity* pool = engine().PersistentScene().Find("Sound Cue Pool"))
            for (auto* source : pool->GetComponentsInChildren<AudioSource>())
                n += source->IsPlaying() && source->Clip() &&
                     source->Clip()->Name().starts_with("tap");
        return n;
    };
    // A silent start makes the count after the tap belong to that tap alone; a sound played twice
    // would give 2.
    ASSERT_EQ(taps(), 0);
    Tap(content::ui::kGunModeButtons[1]);
    EXPECT_EQ(taps(), 1);
}

TEST_F(GunModesScenario, AModeChangeUnderAHeldFireStopsTheFiring) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    Key(KeyCode::Alpha2);
    RunFor(kEquipTime);
    Character& character = *Character::ins;
    // Taken while the guns mode is on, so the touch lands where the fire button is then drawn.
    const Vector2 fire =
        Find("Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center();
    // The same id begins and ends the touch, so the release below matches this finger.
    constexpr int kFinger = 3;
    Input::InjectTouchBegin(kFinger, fire);
    Frames(2);
    ASSERT_TRUE(character.isfire);
    Key(KeyCode::Alpha1);  // the finger stays on the screen
    EXPECT_FALSE(character.isfire);
    Key(KeyCode::Alpha2);
    Frames(2);
    EXPECT_FALSE(character.isfire) << "the guns come back without firing";
    Input::InjectTouchEnd(kFinger, fire);
    Frames(1);
}

// Mode 3 lies past the three modes of the row: the state and the panels must stay as the map
// opened them, while the reload flag, set here by hand, is still cleared.
TEST_F(GunModesScenario, AnUnknownModeOnlyEndsTheReload) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    Character& character = *Character::ins;
    character.reloading = true;
    Modes().SwitchState(3);
    EXPECT_FALSE(character.reloading);
    EXPECT_EQ(Modes().state_Gun, State_Gun::spawnGun);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, true}));
    // Waits out a holster and draw, so that a weapon change started by the call would show.
    RunFor(kEquipTime);
    EXPECT_EQ(Equipped(), 0);
}

// ---- Weapon boxes ---------------------------------------------------------------------------

TEST_F(GunModesScenario, ThePlayerWhoWalksIntoAFreeBoxGetsItsWeapon) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_1"));
    ASSERT_NO_FATAL_FAILURE(FillInventory());
    auto* holder = Find("WeaponHolderManager").GetComponent<WeaponHolderManager>();
    Switch_Gun_Box* box = nullptr;
    // No break: with several free boxes the last one listed is used.
    for (const Ref<Entity>& e : holder->objectsTaget)
        if (auto* b = e->GetComponent<Switch_Gun_Box>(); b && !b->isAds) box = b;
    ASSERT_NE(box, nullptr) << "the map holds a free box";

    // The player is put just above the box rather than steered to it; the frames that follow let
    // the contact be noticed.
    Solvane::Frontline::Movement::ins->GetTransform().SetPosition(box->GetTransform().Position() +
                                                                  Vector3(0, 0.1f, 0));
    Frames(10);
    EXPECT_FALSE(box->GetEntity().ActiveSelf());
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(Modes().id, box->idGun);
    EXPECT_EQ(LitButton(), 1);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false, false}));
    RunFor(kEquipTime);
    EXPECT_EQ(Equipped(), box->idGun);
    const std::vector<std::string> events = AnalyticsEvents();
    // Ten frames spent at the box must still report the pickup once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "WEAPON_GET_FREE"), 1);
}

// No key is pressed: within a second the round itself has to leave the spawn gun for the guns
// mode.
TEST_F(GunModesScenario, TheSurvivalRoundOpensWithARealGun) {
    ASSERT_NO_FATAL_FAILURE(Open("Game_4"));
    RunFor(1);
    EXPECT_EQ(Modes().state_Gun, State_Gun::defaultGun);
    EXPECT_EQ(LitButton(), 1);
}

}  // namespace
