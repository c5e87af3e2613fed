// Two runners that meet head-on in a passage one body wide: the earlier one gives way, and
// both get through, rather than standing face to face for as long as they both want by.
#include <gtest/gtest.h>

#include <algorithm>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

class MakingWayTest : public NpcWorld {};

TEST_F(MakingWayTest, two_runners_meeting_head_on_in_a_narrow_passage_both_get_through) {
    // A passage 3 m long and one body wide through a wall across the floor; a hunt point at
    // each end.
    WorldOptions options;
    options.map = Map::hunt;
    options.blocks = {{{-10.45f, 1, 0}, {19.1f, 2, 3}}, {{10.45f, 1, 0}, {19.1f, 2, 3}}};
    Build(options);
    const Vector3 north(0, 0, 8), south(0, 0, -8);
    auto point = [&](Vector3 p) {
        auto& t = engine().ActiveScene().CreateEntity("Hunt Point").GetTransform();
        t.SetPosition(p);
        Hunt().pos.clear();
        Hunt().pos.emplace_back(t);
    };
    point(north);
    auto& up = Control(Pools().InitModNpc(0, south));
    point(south);
    auto& down = Control(Pools().InitModNpc(0, north));
    Frames(1);
    float upMost = -100, downLeast = 100;
    for (int i = 0; i < 150; ++i) {
        Thinks(1);
        upMost = std::max(upMost, up.GetTransform().Position().z);
        downLeast = std::min(downLeast, down.GetTransform().Position().z);
    }
    EXPECT_GT(upMost, 3.f) << "the one going north got through";
    EXPECT_LT(downLeast, -3.f) << "the one going south got through";
}

}  // namespace
