// When the NPCs think: each at its own phase within the 0.1-s period, so that a crowd placed in
// one frame does not think all in one frame, every period.
#include <gtest/gtest.h>

#include <string>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Entity;

class ThinkPhaseTest : public NpcWorld, public testing::WithParamInterface<PhaseCase> {};

TEST_P(ThinkPhaseTest, npcs_placed_in_one_frame_think_at_their_own_phases_every_tenth_second) {
    Build();
    // A think sets the accumulator back to 0; between thinks it only grows.
    ExpectOwnPhases(
        GetParam(), 40, 60, 20, [](int i) { return platform::Vector3(-15.f + 0.75f * i, 0, 2); },
        [](Entity& npc) { return Control(&npc).nextUpdate == 0; });
}

INSTANTIATE_TEST_SUITE_P(TimeScale, ThinkPhaseTest,
                         testing::Values(PhaseCase{"normal", 1, 6}, PhaseCase{"double", 2, 3},
                                         PhaseCase{"frozen", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
