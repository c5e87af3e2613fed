// When a display element refreshes: every 0.2 s of scaled frame time, with the weapon in hand
// taken anew before each tick, and never without an inventory.
#include <gtest/gtest.h>

#include "HudKit.h"
#include "frontline/interface/Element.h"
#include "platform/core/Time.h"

namespace {

using namespace hud_test;
using Solvane::Frontline::Interface::Element;

class ProbeElement : public Element {
  public:
    int ticks = 0;
    WeaponBehaviour* seen = nullptr;  ///< the weapon in hand at the last tick

  protected:
    void Tick() override {
        ++ticks;
        seen = equippedWeaponBehaviour.Get();
    }
};

struct TickCase {
    const char* name;
    float timeScale;
    int framesPerTick;  ///< frames of 1/16 s until the scaled sum first reaches 0.2 s
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class ElementTick : public HudFixture, public testing::WithParamInterface<TickCase> {};

// The sum is reset to 0, not reduced by 0.2 s: the frame after a tick starts a full period, so
// the second tick comes as many frames later as the first.
TEST_P(ElementTick, TicksOnTheFrameThe02SecondsAreReachedAndStartsAfreshAfterIt) {
    const TickCase& c = GetParam();
    MakePlayer();
    platform::Time::SetTimeScale(c.timeScale);
    ProbeElement& element = MakeElement<ProbeElement>("Element");
    for (int tick = 1; tick <= 2; ++tick) {
        Frames(c.framesPerTick - 1, kFrame);
        EXPECT_EQ(element.ticks, tick - 1) << "one frame early, tick " << tick;
        Frames(1, kFrame);
        EXPECT_EQ(element.ticks, tick) << "on the frame, tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ElementTick,
                         testing::Values(TickCase{"scale_1", 1.f, 4},     // 0.1875 then 0.25
                                         TickCase{"scale_2", 2.f, 2},     // 0.125 then 0.25
                                         TickCase{"scale_half", 0.5f, 7}  // 0.1875 then 0.21875
                                         ),
                         CaseName<TickCase>);

TEST_F(ElementTick, NeverTicksWhileTimeStandsStill) {
    MakePlayer();
    platform::Time::SetTimeScale(0);
    ProbeElement& element = MakeElement<ProbeElement>("Element");
    Frames(120, kFrame);
    EXPECT_EQ(element.ticks, 0);
    EXPECT_EQ(element.nextUpdate, 0.f);
}

TEST_F(ElementTick, NeverTicksWithoutAnInventory) {
    MakePlayer().character->inventory = nullptr;
    ProbeElement& element = MakeElement<ProbeElement>("Element");
    ASSERT_TRUE(element.characterBehaviour);
    Frames(40, kFrame);
    EXPECT_EQ(element.ticks, 0);
}

TEST_F(ElementTick, TakesTheWeaponInHandBeforeEachTick) {
    MakePlayer(2);
    ProbeElement& element = MakeElement<ProbeElement>("Element");
    Tick();
    EXPECT_EQ(element.seen, player.weapons[0]);
    player.inventory->equipped = 1;
    Tick();
    EXPECT_EQ(element.seen, player.weapons[1]);
    EXPECT_EQ(element.equippedWeaponBehaviour.Get(), player.weapons[1]);
}

}  // namespace
