// What a player sees over a map: the health label readable over the blood, the spawn-kind
// button only where something can be spawned, the free camera's clear view from where the
// player stands; one crosshair, drawn over the controls and under the blood, growing to full
// size and turning red over an NPC of either side; the rifle's rounds on the weapon panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/templates/ArsenalKit.h"
#include "content/ui/SpawnMenu.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/Enums.h"
#include "frontline/Character.h"
#include "frontline/Weapon.h"
#include "frontline/interface/Crosshair.h"
#include "frontline/interface/Crosshair_ChangeColor.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "spawn/Spawn_Character.h"

namespace {

using namespace platform;

class HudScenario : public scenarios::ScenarioFixture {
  protected:
    // Index in the game canvas's drawing order of the first graphic on entity e or below it.
    int DrawIndex(const Entity& e) {
        const std::vector<Graphic*> order =
            Find("Game Canvas").GetComponent<Canvas>()->GraphicsInDrawOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const Transform* t = &order[i]->GetTransform(); t; t = t->Parent())
                if (&t->GetEntity() == &e) return int(i);
        return -1;
    }
};

TEST_F(HudScenario, TheHealthLabelIsOutlinedAndDrawnOverTheBloodItFlashes) {
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(0.5f);
    Find("Player").GetComponent<Player_Hp>()->ChangeHp(260);
    Frames(1);
    Entity& overlay = Find("Blood Overlay");
    ASSERT_TRUE(overlay.ActiveInHierarchy());
    Entity& bar = Find("Health Bar");
    const std::vector<Text*> labels = bar.GetComponentsInChildren<Text>();
    ASSERT_GT(labels.size(), 4u) << "the label and its outline";
    for (const Text* t : labels) EXPECT_EQ(t->GetText(), "240/500");
    const int bloodAt = DrawIndex(overlay), barAt = DrawIndex(bar);
    ASSERT_GE(bloodAt, 0);
    EXPECT_GT(barAt, bloodAt) << "the bar is drawn after (over) the blood";
}

// F2's free camera: each flight starts at the player's eyes and leaves the screen to the view;
// the HUD and the controls come back when it lands.
TEST_F(HudScenario, TheFreeCameraStartsAtThePlayersViewAndFliesWithoutTheHud) {
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(0.5f);
    const Transform& eyes = Find("Main Camera").GetTransform();
    Transform& free = Find("Spectator Camera").GetTransform();
    const Canvas* hud = Find("Game Canvas").GetComponent<Canvas>();
    const auto drawn = [hud] {
        const std::vector<Canvas*> shown = EventSystem::Current().CanvasesInDrawOrder();
        return std::find(shown.begin(), shown.end(), hud) != shown.end();
    };
    ASSERT_TRUE(drawn());

    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight);
        // Compared in the frame it takes off: W also walks the player, who then coasts.
        Input::InjectKey(KeyCode::F2, true);
        Frames(1);
        EXPECT_LT(math::Distance(free.Position(), eyes.Position()), 0.01f);
        EXPECT_GT(math::Dot(free.Forward(), eyes.Forward()), 0.999f);
        Input::InjectKey(KeyCode::F2, false);
        Frames(1);
        EXPECT_FALSE(drawn()) << "no HUD or controls over the free view";
        Input::InjectKey(KeyCode::W, true);
        RunFor(1.f);
        Input::InjectKey(KeyCode::W, false);
        EXPECT_GT(math::Distance(free.Position(), eyes.Position()), 5.f) << "it flew";
        Key(KeyCode::F2);
        EXPECT_TRUE(drawn()) << "back when it lands";
        RunFor(1.f);  // the player comes to rest
    }
}

// After a revival the weapon comes back loaded without a reload it does not need (the rifle
// would roll through it with the left hand off at the magazine), and an action cut short by
// the death does not hold the arms afterwards.
struct ReviveCase {
    const char* name;
    int roundsSpent;  // before the death
    bool diesReloading;
    bool reloads;  // a reload plays after the revival
    friend void PrintTo(const ReviveCase& c, std::ostream* os) { *os << c.name; }
};

class Revival : public HudScenario, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(Revival, TheWeaponComesBackLoadedAndReloadsOnlyWhenItNeedsTo) {
    const ReviveCase& c = GetParam();
    Settings::Current().SetFloat("services.ads.rewarded.length", 0.5f);
    Settings::Current().SetBool("services.ads.autoClose", true);
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(1.5f);
    ASSERT_NO_FATAL_FAILURE(Equip(content::templates::arsenal::ArsenalIndex("Assault Rifle")));
    using Solvane::Frontline::Character;
    Character& character = *Character::ins;
    ASSERT_TRUE(character.equippedWeapon);
    auto* weapon = dynamic_cast<Solvane::Frontline::Weapon*>(character.equippedWeapon.Get());
    ASSERT_TRUE(weapon);
    weapon->ammunitionCurrent -= c.roundsSpent;
    if (c.diesReloading) {
        character.PlayReload();
        RunFor(0.3f);
        ASSERT_TRUE(character.reloading);
    }
    Find("Player").GetComponent<Player_Hp>()->IsDie();
    RunFor(0.5f);
    Tap("Revive Button");
    for (int i = 0; i < 300 && !Find("Player").ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(Find("Player").ActiveSelf());

    bool reloaded = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        reloaded |= character.reloading;
    }
    EXPECT_EQ(reloaded, c.reloads);
    RunFor(3.f);
    EXPECT_TRUE(weapon->IsFull());
    EXPECT_FALSE(character.reloading) << "nothing left half done";
    EXPECT_TRUE(character.CanPlayAnimationFire());
}

INSTANTIATE_TEST_SUITE_P(Deaths, Revival,
                         ::testing::Values(ReviveCase{"with_a_full_magazine", 0, false, false},
                                           ReviveCase{"with_rounds_spent", 3, false, true},
                                           ReviveCase{"in_the_middle_of_a_reload", 3, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MenuCase {
    const char* map;
    bool shown;
    friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.map; }
};

class SpawnMenuButton : public HudScenario, public ::testing::WithParamInterface<MenuCase> {};

// Survival's rounds bring their own NPCs and the hunt's player is a nextbot with no gun: no
// spawn menu there. Elsewhere its button stays up, whichever gun is in the hand, since the menu
// also holds the tools.
TEST_P(SpawnMenuButton, ShowsOutsideSurvival) {
    const MenuCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMap(c.map));
    RunFor(0.5f);
    EXPECT_EQ(Shown(content::ui::kSpawnMenuButton), c.shown);
    Spawn_Character* aim = Find("Safe Area").GetComponent<Spawn_Character>();
    ASSERT_TRUE(aim);
    aim->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Shown(content::ui::kSpawnMenuButton), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Maps, SpawnMenuButton,
                         ::testing::Values(MenuCase{"Game_1", true}, MenuCase{"Game_4", false},
                                           MenuCase{"Game_5", false},
                                           // the tutorial holds it back until its step
                                           MenuCase{"Game_Tutorial", false}),
                         [](const auto& info) { return std::string(info.param.map); });

// ---- The weapon display ------------------------------------------------------------------

TEST_F(HudScenario, OneCrosshairOverTheControlsGrowsToFullSizeAndThePanelCountsRounds) {
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(0.5f);
    std::vector<Entity*> crosshairs;
    for (Entity* e : engine().ActiveScene().AllEntities(true))
        if (e->Name() == "Crosshair") crosshairs.push_back(e);
    ASSERT_EQ(crosshairs.size(), 1u) << "the controls keep no crosshair of their own";
    const int at = DrawIndex(*crosshairs.front());
    EXPECT_GT(at, DrawIndex(Find("Touch Controls")));
    EXPECT_GT(at, DrawIndex(Find("Weapon Panel")));
    Find("Blood Overlay").SetActive(true);
    EXPECT_LT(at, DrawIndex(Find("Blood Overlay")));
    Find("Blood Overlay").SetActive(false);

    // Fifteen ticks in three seconds, each easing 7/60 of the way: 1 - (53/60)^15 = 0.845.
    RunFor(3.f);
    auto& crosshair = *crosshairs.front()->GetComponent<Solvane::Frontline::Interface::Crosshair>();
    EXPECT_GT(crosshair.crosshairLocalScale, 0.8f);
    EXPECT_LT(crosshair.crosshairLocalScale, 0.9f);
    EXPECT_GT(crosshair.dotVisibility, 0.99f);

    // The rounds count with a real gun in hand.
    ASSERT_NO_FATAL_FAILURE(TakeGun(content::templates::arsenal::ArsenalIndex("Assault Rifle")));
    RunFor(0.25f);
    const Text& rounds = *Find("Ammunition").GetComponent<Text>();
    EXPECT_EQ(rounds.GetText(), "30");
    EXPECT_EQ(rounds.color, Color::White());
    auto* rifle = dynamic_cast<Solvane::Frontline::Weapon*>(
        Solvane::Frontline::Character::ins->equippedWeapon.Get());
    ASSERT_TRUE(rifle);
    rifle->ammunitionCurrent = 10;
    RunFor(0.25f);
    EXPECT_EQ(rounds.GetText(), "10");
    EXPECT_FLOAT_EQ(rounds.color.g, 0.5f) << "halfway to red";
}

struct SideCase {
    const char* name;
    StateSpawn side;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

class TintOnTheMap : public HudScenario, public testing::WithParamInterface<SideCase> {};

TEST_P(TintOnTheMap, TurnsRedOverAPlacedNpcAndWhiteOnceItIsGone) {
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(0.5f);
    Crosshair_ChangeColor& tint = *Find("Crosshair").GetComponent<Crosshair_ChangeColor>();
    ASSERT_FALSE(tint.isColor);
    // Placed where the crosshair meets the deck, as the spawn button places it.
    const Transform& eye = Find("Main Camera").GetTransform();
    const auto deck = Physics::Raycast(eye.Position(), eye.Forward(), 100.f);
    ASSERT_TRUE(deck);
    ASSERT_TRUE(PoolingManager::ins);
    PoolingManager::ins->SetStateSpawn(static_cast<std::int32_t>(GetParam().side));
    PoolingManager::ins->Init(deck->point);
    Frames(2);
    EXPECT_TRUE(tint.isColor);
    for (const auto& image : tint.images) EXPECT_EQ(image->color, tint.red);

    const auto* pool = GetParam().side == StateSpawn::ally ? &PoolingManager::ins->allypool
                                                           : &PoolingManager::ins->npcpool;
    ASSERT_EQ(pool->size(), 1u);
    (*pool)[0]->SetActive(false);
    Frames(2);
    EXPECT_FALSE(tint.isColor) << "the deck again";
    for (const auto& image : tint.images) EXPECT_EQ(image->color, tint.white);
}

INSTANTIATE_TEST_SUITE_P(Sides, TintOnTheMap,
                         testing::Values(SideCase{"enemy", StateSpawn::npc},
                                         SideCase{"ally", StateSpawn::ally}),
                         [](const testing::TestParamInfo<SideCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
