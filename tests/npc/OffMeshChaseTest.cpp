// Where chasers of an opponent off the mesh (on a roof, in the air) go: to the nearest
// reachable point under it, instead of standing still for as long as it stays there.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "npc/NpcTestKit.h"

namespace {

using namespace npc_test;
using platform::Vector3;

float Flat(const Vector3& a, const Vector3& b) {
    return platform::math::Magnitude(Vector3(b.x - a.x, 0, b.z - a.z));
}

// An opponent off the mesh: chasers go under it and stay near it, rather than standing where
// they were.
struct OffMeshCase {
    const char* name;
    Vector3 player;
    std::vector<std::pair<Vector3, Vector3>> blocks;
    float within;  ///< metres (along the floor) from the player where the chasers end up
};

void PrintTo(const OffMeshCase& c, std::ostream* os) {
    *os << c.name;
}

class OffMeshChaseTest : public NpcWorld, public testing::WithParamInterface<OffMeshCase> {};

TEST_P(OffMeshChaseTest, chasers_go_to_the_nearest_reachable_point_under_the_opponent) {
    const OffMeshCase& c = GetParam();
    WorldOptions options = PlayerAt(c.player);
    options.blocks = c.blocks;
    Build(options);
    std::vector<NPC_Charater_Control*> chasers;
    for (float x : {-12.f, -9.f, -6.f})
        chasers.push_back(&Control(Pools().InitCharacter({x, 0, -12})));
    Thinks(1);
    Pools().InitNPCAttack(true);
    Thinks(80);
    for (auto* npc : chasers) {
        EXPECT_EQ(npc->AttackTarget(), npc->player) << "the player is the only opponent";
        EXPECT_LE(Flat(npc->GetTransform().Position(), c.player), c.within);
        EXPECT_LT(npc->GetTransform().Position().y, 0.5f) << "it stays on the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffMeshChaseTest,
    testing::Values(
        // On the middle of a 4 m high roof of 6 x 6 m: the floor round its foot is 3.5 m away
        // (the mesh keeps half a metre from walls), and the chasers stand round that point.
        OffMeshCase{"on_a_roof", {8, 4, 8}, {{{8, 2, 8}, {6, 4, 6}}}, 6.f},
        // Six metres up over the open floor: right under it.
        OffMeshCase{"in_the_air", {6, 6, 6}, {}, 2.5f}),
    [](const testing::TestParamInfo<OffMeshCase>& info) { return info.param.name; });

}  // namespace
