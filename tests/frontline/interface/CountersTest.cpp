// The counters of rounds and grenades: their colour running from white to red as they run out
// (one rule for both), the rounds written only while a real gun is in hand; and the display's
// fade while the cursor is free.
#include <gtest/gtest.h>

#include <optional>

#include "HudKit.h"
#include "frontline/interface/CanvasAlpha.h"
#include "frontline/interface/TextAmmunitionCurrent.h"
#include "frontline/interface/TextGrenadesCurrent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tools/Player_Gun_Controller.h"

namespace {

using namespace hud_test;
using platform::Color;
using platform::Text;
using Solvane::Frontline::Interface::CanvasAlpha;
using Solvane::Frontline::Interface::TextAmmunitionCurrent;
using Solvane::Frontline::Interface::TextGrenadesCurrent;

// Checks the HUD's round and grenade counters and the display's fade by setting the player's
// state, ticking and reading back the label or the canvas group. A test makes the player before it
// makes the element, then sets what the element needs and calls Tick. One parametrised test serves
// both counters, and this enum picks which counts are set and which element is made; a second one
// varies the gun mode.
enum class Counter { rounds, grenades };

struct ColourCase {
    const char* name;
    Counter counter;
    std::int32_t current, total;
    Color expected;  ///< red + (white - red) * clamp01(current / total * 1.5)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kHalf{1, 0.5f, 0.5f, 1};

class CounterColour : public HudFixture, public testing::WithParamInterface<ColourCase> {};

TEST_P(CounterColour, RunsFromWhiteToRedAsTheCountRunsOut) {
    const ColourCase& c = GetParam();
    MakePlayer();
    Text* label = nullptr;
    const auto addLabel = [&label](platform::Entity& e) {
        label = &e.AddComponent<Text>();
        // Starts blue, with red at 0 while the expected colours all have red at 1, so a label left
        // uncoloured fails.
        label->color = Color(0, 0, 1, 1);
    };
    if (c.counter == Counter::rounds) {
        player.weapons[0]->current = c.current;
        player.weapons[0]->total = c.total;
        auto& rounds = MakeElement<TextAmmunitionCurrent>("Rounds", addLabel);
        rounds.text = label;
    } else {
        player.character->grenadesCurrent = c.current;
        player.character->grenadesTotal = c.total;
        // Unlike the rounds counter, this one is not handed a label and works with the Text
        // already on its own entity.
        MakeElement<TextGrenadesCurrent>("Grenades", addLabel);
    }
    Tick();
    EXPECT_EQ(label->GetText(), std::to_string(c.current));
    EXPECT_FLOAT_EQ(label->color.r, c.expected.r);
    EXPECT_FLOAT_EQ(label->color.g, c.expected.g);
    EXPECT_FLOAT_EQ(label->color.b, c.expected.b);
    EXPECT_FLOAT_EQ(label->color.a, c.expected.a);
}

// 20 of 30 gives 0.667 x 1.5 = 1, already white; 10 of 30 gives 0.5, so green and blue stand at
// half. A total of 0 has to give red and not the result of 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, CounterColour,
    testing::Values(ColourCase{"rounds_full", Counter::rounds, 30, 30, kWhite},
                    ColourCase{"rounds_two_thirds_is_already_white", Counter::rounds, 20, 30,
                               kWhite},
                    ColourCase{"rounds_a_third_is_halfway", Counter::rounds, 10, 30, kHalf},
                    ColourCase{"rounds_none", Counter::rounds, 0, 30, kRed},
                    ColourCase{"rounds_of_an_empty_weapon", Counter::rounds, 0, 0, kRed},
                    ColourCase{"grenades_two_thirds", Counter::grenades, 2, 3, kWhite},
                    ColourCase{"grenades_a_third_is_halfway", Counter::grenades, 1, 3, kHalf},
                    ColourCase{"grenades_none", Counter::grenades, 0, 3, kRed}),
    CaseName<ColourCase>);

TEST_F(HudFixture, TheColourStaysWhenItsUpdateIsOff) {
    MakePlayer();
    player.character->grenadesTotal = 3;
    Text* label = nullptr;
    auto& grenades = MakeElement<TextGrenadesCurrent>(
        "Grenades", [&label](platform::Entity& e) { label = &e.AddComponent<Text>(); });
    // With 0 of 3 grenades the update would turn the label red; white is the colour the Text
    // starts with. The number is still written.
    grenades.updateColor = false;
    Tick();
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(label->color, kWhite);
}

// The rounds are written in default-gun mode only (and with no gun modes at all); the colour
// follows the rounds in every mode.
struct ModeCase {
    const char* name;
    std::optional<State_Gun> mode;  ///< none: no gun-mode controller
    bool written;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundsByMode : public HudFixture, public testing::WithParamInterface<ModeCase> {};

TEST_P(RoundsByMode, AreCountedOnlyWithARealGunInHand) {
    const ModeCase& c = GetParam();
    MakePlayer();
    // An empty mode adds no controller at all, which has to count as having a real gun.
    if (c.mode) {
        auto& modes = player.character->GetEntity().AddComponent<Player_Gun_Controller>();
        modes.state_Gun = *c.mode;
    }
    player.weapons[0]->current = 0;
    player.weapons[0]->total = 30;
    Text* label = nullptr;
    auto& rounds = MakeElement<TextAmmunitionCurrent>("Rounds", [&label](platform::Entity& e) {
        label = &e.AddComponent<Text>();
        // This text survives the tick when the counter leaves the label alone, which tells an
        // unwritten label from one showing 0.
        label->SetText("before");
    });
    rounds.text = label;
    Tick();
    EXPECT_EQ(label->GetText(), c.written ? "0" : "before");
    EXPECT_EQ(label->color, kRed);
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundsByMode,
                         testing::Values(ModeCase{"default_gun", State_Gun::defaultGun, true},
                                         ModeCase{"spawn_gun", State_Gun::spawnGun, false},
                                         ModeCase{"tool_gun", State_Gun::toolGun, false},
                                         ModeCase{"no_gun_modes", std::nullopt, true}),
                         CaseName<ModeCase>);

TEST_F(HudFixture, TheDisplayFadesWhileTheCursorIsFreeAndComesBack) {
    MakePlayer();
    auto& fade = MakeElement<CanvasAlpha>("HUD");
    fade.canvasGroup = fade.GetEntity().AddComponent<platform::CanvasGroup>();
    // One tick eases 12/16 of the way: 1 - 0.4 * 0.75, then 0.7 + 0.3 * 0.75.
    player.character->cursorLocked = false;
    // Alpha starts at 1 and heads for 0.6, so one tick ends at 0.7.
    Tick();
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 0.7f);
    // The way back starts from the 0.7 already reached, not from the 0.6 that was aimed at.
    player.character->cursorLocked = true;
    Tick();
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 0.925f);
}

TEST_F(HudFixture, TheFadeWithoutAGroupSaysSoAtEachTick) {
    MakePlayer();
    MakeElement<CanvasAlpha>("HUD");
    ExpectError("Component CanvasAlpha on GameObject HUD has missing references");
    Tick();
    Tick();
    // Two ticks give two messages: the error is logged again and not just the first time.
    EXPECT_EQ(log_->Messages(platform::LogLevel::Error).size(), 2u);
}

}  // namespace
