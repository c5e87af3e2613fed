// When the NPCs think: each at its own phase within the 0.1-s period, so that a crowd placed in
// one frame does not think all in one frame, every period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "npc/NpcTestKit.h"
#include "platform/core/Time.h"

namespace {

using namespace npc_test;
using platform::Entity;

struct ThinkCase {
    const char* name;
    float timeScale;
    int period;  ///< frames of 1/60 s between two thinks of one NPC; 0 when time stands still
};
void PrintTo(const ThinkCase& c, std::ostream* os) {
    *os << c.name;
}

class ThinkPhaseTest : public NpcWorld, public testing::WithParamInterface<ThinkCase> {};

TEST_P(ThinkPhaseTest, npcs_placed_in_one_frame_think_at_their_own_phases_every_tenth_second) {
    const ThinkCase& c = GetParam();
    Build();
    Frames(1);
    platform::Time::SetTimeScale(c.timeScale);
    constexpr int kCount = 40;
    std::vector<Entity*> npcs;
    for (int i = 0; i < kCount; ++i)
        npcs.push_back(Pools().InitCharacter({-15.f + 0.75f * i, 0, 2}));
    // A think sets the accumulator back to 0; between thinks it only grows.
    std::vector<std::vector<int>> thinks(kCount);
    std::vector<int> perFrame;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        perFrame.push_back(0);
        for (int i = 0; i < kCount; ++i)
            if (Control(npcs[std::size_t(i)]).nextUpdate == 0) {
                thinks[std::size_t(i)].push_back(frame);
                ++perFrame.back();
            }
    }
    if (c.period == 0) {
        EXPECT_EQ(*std::max_element(perFrame.begin(), perFrame.end()), 0) << "no think at all";
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        const std::vector<int>& at = thinks[std::size_t(i)];
        ASSERT_GE(at.size(), 2u) << "NPC " << i;
        EXPECT_LE(at.front(), c.period + 1) << "NPC " << i << ": the first think within a period";
        for (std::size_t k = 1; k < at.size(); ++k)
            EXPECT_EQ(at[k] - at[k - 1], c.period) << "NPC " << i << ", think " << k;
    }
    EXPECT_LE(*std::max_element(perFrame.begin(), perFrame.end()), kCount / 2)
        << "the thinks are spread over the period, not made in one frame";
}

INSTANTIATE_TEST_SUITE_P(TimeScale, ThinkPhaseTest,
                         testing::Values(ThinkCase{"normal", 1, 6}, ThinkCase{"double", 2, 3},
                                         ThinkCase{"frozen", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
