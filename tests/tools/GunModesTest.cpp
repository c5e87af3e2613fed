// The gun modes without a player: which panels each mode shows, which button the mode row
// lights, and what a weapon box does when something walks into it, free or behind an ad.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/vocabulary/Layers.h"
#include "frontline/FrameworkStubs.h"
#include "frontline/Inventory.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"
#include "tools/UiButton_Gun_Ingame.h"

namespace {

using namespace platform;

// A weapon with a picture of its own, so a box can be seen to show it.
class PicturedWeapon : public framework_stubs::StubWeapon {
  public:
    // Each weapon makes a sprite object of its own, so comparing pointers is enough to tell whose
    // picture a box shows, even though no image is ever loaded.
    std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> GetSpriteBody() override { return picture; }
};

// The mode controller with its four panels, the mode row with three buttons and three panels
// of its own, and an inventory of four pictured weapons: 0 and 1 free, 2 and 3 asking for an ad.
class GunModesTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene& s = engine().ActiveScene();
        controller = &s.CreateEntity("Player").AddComponent<Player_Gun_Controller>();
        controller->ui_Spawn_Gun = Ref<Entity>(s.CreateEntity("Spawn"));
        controller->ui_Gun = Ref<Entity>(s.CreateEntity("Gun"));
        controller->ui_Tool_Gun = Ref<Entity>(s.CreateEntity("Tool"));
        controller->drag_ui = Ref<Entity>(s.CreateEntity("Drag"));

        modes = &s.CreateEntity("Canvas").AddComponent<UI_Change_Gun>();
        for (int i = 0; i < 3; ++i) {
            panels[i] = &s.CreateEntity("Panel " + std::to_string(i));
            // Panels and buttons are appended in the same pass, so index i in ui_Guns and in
            // ButtonGunList belongs to the same mode. The expected vectors of the mode row tests
            // rely on that order.
            modes->ui_Guns.emplace_back(*panels[i]);
            Entity& b = s.CreateEntity("Button " + std::to_string(i));
            auto& button = b.AddComponent<UiButton_Gun_Ingame>();
            button.image = Ref<Image>(b.AddComponent<Image>());
            // All three buttons share the same two sprites. Lit() can therefore ask each button
            // the same question: does it now hold the lit one?
            button.onGun = lit;
            button.offGun = unlit;
            modes->ButtonGunList.emplace_back(button);
            buttons[i] = &button;
        }

        Entity& pack = s.CreateEntity("Inventory");
        inventory = &pack.AddComponent<Solvane::Frontline::Inventory>();
        for (int i = 0; i < 4; ++i) {
            auto& w =
                pack.CreateChild("Weapon " + std::to_string(i)).AddComponent<PicturedWeapon>();
            w.isAds = i >= 2;
            // The inventory's entity owns the weapons; this list only points at them, in index
            // order, so a box's idGun can be used directly as an index here.
            weapons.push_back(&w);
        }
        Frames(1);
        inventory->Init(0);
    }

    // A box offering candidates, with its trigger, marker, picture and portals.
    Switch_Gun_Box& Box(std::vector<std::int32_t> candidates) {
        Entity& e = engine().ActiveScene().CreateEntity("Box");
        e.AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& box = e.AddComponent<Switch_Gun_Box>();
        box.id = std::move(candidates);
        box.spriteRenderer =
            Ref<SpriteRenderer>(e.CreateChild("Marker").AddComponent<SpriteRenderer>());
        box.iconGun = Ref<SpriteRenderer>(e.CreateChild("Picture").AddComponent<SpriteRenderer>());
        box.adsPortal = Ref<Entity>(e.CreateChild("Ads Portal"));
        box.freePortal = Ref<Entity>(e.CreateChild("Free Portal"));
        box.controller = Ref<Player_Gun_Controller>(*controller);
        box.ui_change_gun = Ref<UI_Change_Gun>(*modes);
        Frames(1);  // its first frame draws the weapon
        return box;
    }

    // A collider of another body on layer, touching the box.
    void Touch(Switch_Gun_Box& box, int layer) {
        // Every touch makes a new entity with a new collider, which stays in the scene afterwards.
        // The box's handler is called directly, so the outcome depends on the layer and not on
        // positions or a physics step.
        Entity& other = engine().ActiveScene().CreateEntity("Other");
        other.SetLayer(layer);
        box.OnTriggerEnter(other.AddComponent<BoxCollider>());
    }

    std::vector<bool> Panels() const {
        return {panels[0]->ActiveSelf(), panels[1]->ActiveSelf(), panels[2]->ActiveSelf()};
    }
    // A button counts as lit only if it holds the very sprite object in lit. Any other sprite, or
    // none at all, reads as dark, so a false here does not prove that offGun was put on.
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (auto* b : buttons) out.push_back(b->image->sprite == lit);
        return out;
    }
    // The order is spawn, gun, tool, drag, the same as in SwitchCase::panels; the two must change
    // together.
    std::vector<bool> ModePanels() const {
        return {controller->ui_Spawn_Gun->ActiveSelf(), controller->ui_Gun->ActiveSelf(),
                controller->ui_Tool_Gun->ActiveSelf(), controller->drag_ui->ActiveSelf()};
    }
    // Keeps only the events whose text begins with WEAPON_, in the order they were recorded, so
    // that events logged by other parts cannot upset an exact comparison.
    static std::vector<std::string> WeaponEvents() {
        std::vector<std::string> out;
        for (const std::string& e : core_test::Events())
            if (e.starts_with("WEAPON_")) out.push_back(e);
        return out;
    }

    std::shared_ptr<Sprite> lit = std::make_shared<Sprite>(), unlit = std::make_shared<Sprite>();
    Player_Gun_Controller* controller = nullptr;
    UI_Change_Gun* modes = nullptr;
    std::array<Entity*, 3> panels{};
    std::array<UiButton_Gun_Ingame*, 3> buttons{};
    Solvane::Frontline::Inventory* inventory = nullptr;
    std::vector<PicturedWeapon*> weapons;
};

// ---- The mode row ---------------------------------------------------------------------------

struct PanelCase {
    const char* name;
    int id;
    std::vector<bool> panels;  ///< after, from panels 0 on, 1 off, 2 on with OnGun = panel 0
    // This is an index and not a pointer because the cases are built before any fixture exists,
    // when there is no panel to point at yet.
    int onGun;                 ///< index of OnGun after, -1 for none
    std::vector<bool> lit;
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class ModeRowTest : public GunModesTest, public testing::WithParamInterface<PanelCase> {};

// The starting state is chosen so that each case changes something. With mode 2, panel 0 was the
// last one shown and goes off, panel 1 comes on, panel 2 was already on and stays, and OnGun moves
// from panel 0 to panel 2.
TEST_P(ModeRowTest, ChangeUiGunShowsTheModesPanelsAndLightsItsButtonAlone) {
    const PanelCase& c = GetParam();
    // Panels 0 and 2 are left as created, which is on. Panel 1 has to be switched off here, or a
    // mode that shows it could not be told from one that leaves it alone.
    panels[1]->SetActive(false);
    modes->OnGun = Ref<Entity>(*panels[0]);
    modes->Change_Ui_Gun(c.id);
    EXPECT_EQ(Panels(), c.panels);
    // The sign is tested before the cast: -1 turned into a size_t would be a huge index far
    // outside the three panels.
    EXPECT_EQ(modes->OnGun.Get(), c.onGun < 0 ? nullptr : panels[std::size_t(c.onGun)]);
    EXPECT_EQ(Lit(), c.lit);
}

// The case name becomes part of the test's name, so it must be unique in the suite and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeRowTest,
    testing::Values(
        PanelCase{
            "spawn_gun_shows_panels_0_and_1", 0, {true, true, false}, 0, {true, false, false}},
        PanelCase{"guns_show_panels_0_and_1", 1, {true, true, false}, 1, {false, true, false}},
        PanelCase{"tool_gun_hides_panel_0_and_shows_1_and_2",
                  2,
                  {false, true, true},
                  2,
                  {false, false, true}},
        // Beyond the modes only the old panel goes and every button goes dark.
        PanelCase{"an_unknown_mode_only_hides_the_last_panel",
                  3,
                  {false, false, true},
                  -1,
                  {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    // Takes values on both sides of the valid range 0 to 2, since -1 and 3 must leave the state
    // and all four panels alone.
    int id;
    State_Gun mode;
    std::vector<bool> panels;  ///< spawn, gun, tool, drag
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class SwitchStateTest : public GunModesTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchStateTest, EachModeShowsItsOwnPanelsAndAnUnknownOneChangesNothing) {
    const SwitchCase& c = GetParam();
    // Start in the guns mode with every panel up, so each case shows what it changes.
    controller->state_Gun = State_Gun::defaultGun;
    // With everything on, a panel that a mode forgets to hide shows up as a wrong true. For the
    // ids out of range, four panels still on mean that nothing was touched.
    for (Entity* e : {controller->ui_Spawn_Gun.Get(), controller->ui_Gun.Get(),
                      controller->ui_Tool_Gun.Get(), controller->drag_ui.Get()})
        e->SetActive(true);
    controller->SwitchState(c.id);
    EXPECT_EQ(controller->state_Gun, c.mode);
    EXPECT_EQ(ModePanels(), c.panels);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SwitchStateTest,
    testing::Values(
        SwitchCase{"spawn_gun", 0, State_Gun::spawnGun, {true, false, false, true}},
        SwitchCase{"guns", 1, State_Gun::defaultGun, {false, true, false, false}},
        SwitchCase{"tool_gun", 2, State_Gun::toolGun, {false, false, true, false}},
        SwitchCase{"below_the_modes", -1, State_Gun::defaultGun, {true, true, true, true}},
        SwitchCase{"above_the_modes", 3, State_Gun::defaultGun, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Weapon boxes ---------------------------------------------------------------------------

TEST_F(GunModesTest, ABoxShowsTheWeaponItDrewAndTheLookOfItsKind) {
    // Index 1 stands for the free weapons and index 3 for those with an ad. The marker and the ads
    // portal go with the ad, the free portal with its absence, so exactly one portal is on in each
    // round.
    for (const std::int32_t index : {1, 3}) {
        SCOPED_TRACE(index);
        Switch_Gun_Box& box = Box({index});
        const bool ads = index == 3;
        EXPECT_EQ(box.idGun, index);
        EXPECT_EQ(box.iconGun->sprite, weapons[std::size_t(index)]->picture);
        EXPECT_EQ(box.isAds, ads);
        EXPECT_EQ(box.spriteRenderer->Enabled(), ads);
        EXPECT_EQ(box.adsPortal->ActiveSelf(), ads);
        EXPECT_EQ(box.freePortal->ActiveSelf(), !ads);
    }
}

// The draw happens anew in every box, so eight separate boxes are made instead of asking one box
// eight times.
TEST_F(GunModesTest, ABoxWithOneCandidateAlwaysOffersIt) {
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(Box({2}).idGun, 2) << "draw " << draw;
}

// Forty boxes make a chance failure negligible: if the three candidates are equally likely, one
// given candidate is missed by all forty draws with probability (2/3)^40, about 1 in 10 million.
// Index 2 is left out of the list to show that only listed weapons are drawn.
TEST_F(GunModesTest, ABoxDrawsEveryCandidateInTime) {
    std::array<int, 4> seen{};
    for (int i = 0; i < 40; ++i) ++seen[std::size_t(Box({0, 1, 3}).idGun)];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[2], 0) << "not a candidate";
    EXPECT_GT(seen[3], 0);
}

TEST_F(GunModesTest, OnlyThePlayersCollidersTakeABox) {
    Switch_Gun_Box& box = Box({1});
    for (const int layer : {0, GameLayer::enemyBody, GameLayer::convertedAlly, 8}) {
        SCOPED_TRACE(layer);
        Touch(box, layer);
        EXPECT_TRUE(box.GetEntity().ActiveSelf());
        // The fixture never switches the mode, so spawnGun is the state the controller was in
        // before the touch. A pickup would have moved it to another one.
        EXPECT_EQ(controller->state_Gun, State_Gun::spawnGun);
    }
    EXPECT_TRUE(WeaponEvents().empty());
    // The same box is used again after four refused touches, which shows that those touches did
    // not use it up.
    Touch(box, GameLayer::player);
    EXPECT_FALSE(box.GetEntity().ActiveSelf());
}

struct PickupCase {
    const char* name;
    std::int32_t weapon;  ///< 1 is free, 3 asks for an ad
    bool adsOn;
    // Both lists hold everything recorded since the start of the test, not just what is new. The
    // second is read only in cases where the first touch did not give the weapon.
    std::vector<std::string> eventsAtTouch, eventsAfterReward;
    bool takenAtTouch;
    friend void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.name; }
};

class PickupTest : public GunModesTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(PickupTest, TheBoxGivesItsWeaponOnceAtTheRightMoment) {
    const PickupCase& c = GetParam();
    ManagerAds& ads = core_test::InertAdsManager(engine(), 50, c.adsOn);
    Switch_Gun_Box& box = Box({c.weapon});
    box.id_title_gun = 1;
    // Evaluated afresh at every call, because it captures by reference. The pickup counts only
    // when all four effects are there together: the box hidden, the guns mode entered, the
    // weapon's index passed on and the middle button lit alone.
    auto taken = [&] {
        return !box.GetEntity().ActiveSelf() && controller->state_Gun == State_Gun::defaultGun &&
               controller->id == c.weapon && Lit() == std::vector<bool>{false, true, false};
    };

    Touch(box, GameLayer::player);
    EXPECT_EQ(taken(), c.takenAtTouch);
    EXPECT_EQ(WeaponEvents(), c.eventsAtTouch);
    // A box that gave its weapon at once is hidden and has no reward to wait for, so the ad steps
    // below apply to the waiting case only.
    if (c.takenAtTouch) return;

    // An ad closed before its end pays nothing; the box stays to be touched again.
    ASSERT_TRUE(ads.OnCompleteRewardMethod);
    // The callback is called through a copy, so the function object being run stays alive even if
    // the call changes the manager's own member.
    auto pending = ads.OnCompleteRewardMethod;
    pending(false);
    EXPECT_FALSE(taken());
    EXPECT_TRUE(box.GetEntity().ActiveSelf());
    Touch(box, GameLayer::player);
    ASSERT_TRUE(ads.OnCompleteRewardMethod);
    ads.CompleteRewardedVideo(true);
    EXPECT_TRUE(taken());
    // One event in the whole list means that the ad closed early left no record and that the
    // completed one was recorded once.
    EXPECT_EQ(WeaponEvents(), c.eventsAfterReward);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickupTest,
    testing::Values(
        PickupCase{"free_box_with_ads_on", 1, true, {"WEAPON_GET_FREE"}, {}, true},
        PickupCase{"free_box_with_ads_off", 1, false, {"WEAPON_GET_FREE"}, {}, true},
        PickupCase{
            "ad_box_with_ads_on_waits_for_the_reward", 3, true, {}, {"WEAPON_GET_REWARD"}, false},
        PickupCase{"ad_box_with_ads_off_gives_at_once_without_an_event", 3, false, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The index is passed by a direct call with no touch involved. 21 must arrive unchanged in
// id_tool, next to the tool mode and the third button, while the box itself stays active.
TEST_F(GunModesTest, ChangeGunEntersTheToolGunOnTheGivenIndex) {
    Switch_Gun_Box& box = Box({1});
    box.ChangeGun(21);
    EXPECT_EQ(controller->state_Gun, State_Gun::toolGun);
    EXPECT_EQ(controller->id_tool, 21);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(box.GetEntity().ActiveSelf()) << "the tool menu's box is not taken";
}

}  // namespace
