// The heads-up display on a map as the player sees it: one crosshair, drawn over the controls
// and under the blood and the popups, growing to full size; the rifle's rounds counted on the
// weapon panel; the crosshair turning red over an NPC of either side and white again once it
// is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/ui/WeaponHud.h"
#include "core/vocabulary/Enums.h"
#include "frontline/Character.h"
#include "frontline/Weapon.h"
#include "frontline/interface/Crosshair.h"
#include "frontline/interface/Crosshair_ChangeColor.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"

namespace {

using namespace platform;

// Loads the Game_1 map for every test and checks the crosshair and the ammunition text through
// live scene objects. One test compares places in the canvas draw order, then lets time run and
// reads the crosshair's scale and the round count. The other, run once per side, spawns an NPC
// where the camera's ray lands, expects the red tint, deactivates the NPC and expects white. Each
// change is followed by some frames before the result is read.
class WeaponHudScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        RunFor(0.5f);
    }
    // Walks from each drawn graphic up through its parents, so an entity without a graphic of its
    // own is found by its first drawn descendant. Returns -1 when nothing under the entity is
    // drawn, which sorts below every real index.
    int DrawIndex(const Entity& e) {
        const std::vector<Graphic*> order =
            Find("Game Canvas").GetComponent<Canvas>()->GraphicsInDrawOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const Transform* t = &order[i]->GetTransform(); t; t = t->Parent())
                if (&t->GetEntity() == &e) return int(i);
        return -1;
    }
    Crosshair_ChangeColor& Tint() {
        return *Find("Crosshair").GetComponent<Crosshair_ChangeColor>();
    }
};

TEST_F(WeaponHudScenario, OneCrosshairOverTheControlsGrowsToFullSizeAndThePanelCountsRounds) {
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
    // The bounds leave room for a few ticks either way: 13 ticks give 0.801 and 18 give 0.893.
    EXPECT_GT(crosshair.crosshairLocalScale, 0.8f);
    EXPECT_LT(crosshair.crosshairLocalScale, 0.9f);
    EXPECT_GT(crosshair.dotVisibility, 0.99f);

    const Text& rounds = *Find("Ammunition").GetComponent<Text>();
    EXPECT_EQ(rounds.GetText(), "30");
    EXPECT_EQ(rounds.color, Color::White());
    auto* rifle = dynamic_cast<Solvane::Frontline::Weapon*>(
        Solvane::Frontline::Character::ins->equippedWeapon.Get());
    ASSERT_TRUE(rifle);
    // Written straight to the field without a shot, so the text and colour change only if the
    // panel reads the weapon again.
    rifle->ammunitionCurrent = 10;
    RunFor(0.25f);
    EXPECT_EQ(rounds.GetText(), "10");
    EXPECT_FLOAT_EQ(rounds.color.g, 0.5f) << "halfway to red";
}

struct SideCase {
    const char* name;
    StateSpawn side;
};

// GoogleTest finds this overload by the argument's namespace and prints the name instead of the
// struct's raw bytes.
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

class TintOnTheMap : public WeaponHudScenario, public testing::WithParamInterface<SideCase> {};

TEST_P(TintOnTheMap, TurnsRedOverAPlacedNpcAndWhiteOnceItIsGone) {
    Crosshair_ChangeColor& tint = Tint();
    ASSERT_FALSE(tint.isColor);
    // Placed where the crosshair meets the deck, as the spawn button places it.
    const Transform& eye = Find("Main Camera").GetTransform();
    const auto deck = Physics::Raycast(eye.Position(), eye.Forward(), 100.f);
    ASSERT_TRUE(deck);
    ASSERT_TRUE(PoolingManager::ins);
    // The side is set before Init, which is given only the point.
    PoolingManager::ins->SetStateSpawn(static_cast<std::int32_t>(GetParam().side));
    PoolingManager::ins->Init(deck->point);
    Frames(2);
    EXPECT_TRUE(tint.isColor);
    for (const auto& image : tint.images) EXPECT_EQ(image->color, tint.red);

    const auto* pool = GetParam().side == StateSpawn::ally ? &PoolingManager::ins->allypool
                                                           : &PoolingManager::ins->npcpool;
    // Exactly one entry shows that the NPC came from the chosen side's pool and makes index 0 the
    // one to deactivate.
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
                             // Becomes the end of the test's name, as in "/enemy", so names must
                             // be unique and hold only letters, digits or underscores.
                             return std::string(i.param.name);
                         });

}  // namespace
