// The places round one body: who gets which, how long a place is kept, and moving up from a
// ring behind.
#include <gtest/gtest.h>

#include <cmath>

#include "npc/AttackRing.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vector3;

// Places 1.5 m out for bodies of 0.4 m with 0.3 m between them: 8 to a ring.
constexpr AttackRing::Spread kSpread{.centre = 1.5f, .radius = 0.4f, .spacing = 0.3f};
constexpr int kPerRing = 8;
const int who[12] = {};  // identities only

class AttackRingTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("Ring", [this](platform::Scene& s) {
            auto& body = s.CreateEntity("Body");
            body.GetTransform().SetPosition({10, 0, 10});
            ring = &body.AddComponent<AttackRing>();
        });
        ASSERT_TRUE(engine().LoadSceneNow("Ring"));
    }
    // Bearing in radians from the body to a point along the floor.
    static float BearingOf(const Vector3& offset) { return std::atan2(offset.x, offset.z); }
    AttackRing* ring = nullptr;
};

TEST_F(AttackRingTest,
       the_first_faces_the_first_comer_and_each_newcomer_takes_the_nearest_free_place) {
    // The first comes from +x: its place is on its side, at the striking distance.
    const int first = ring->Claim(&who[0], -1, 0, {20, 0, 10}, kSpread);
    const Vector3 at = ring->Offset(first, kSpread);
    EXPECT_NEAR(platform::math::Magnitude(at), kSpread.centre, 1e-4f);
    EXPECT_NEAR(BearingOf(at), BearingOf({1, 0, 0}), 1e-4f);
    // One from +z gets the place a quarter turn round, not the one next to the first.
    const int second = ring->Claim(&who[1], -1, 0, {10, 0, 20}, kSpread);
    EXPECT_NEAR(BearingOf(ring->Offset(second, kSpread)), BearingOf({0, 0, 1}), 1e-4f);
    // Asking again keeps one's place, with or without the hint.
    EXPECT_EQ(ring->Claim(&who[0], first, 0.1, {0, 0, 0}, kSpread), first);
    EXPECT_EQ(ring->Claim(&who[1], -1, 0.1, {0, 0, 0}, kSpread), second);
}

TEST_F(AttackRingTest, a_place_is_kept_for_its_hold_and_free_just_after) {
    const int held = ring->Claim(&who[0], -1, 0, {20, 0, 10}, kSpread);
    ring->Claim(&who[1], -1, 0, {10, 0, 20}, kSpread);  // keeps the ring from going fresh
    // Exactly at the hold the place is still taken: a newcomer from the same side goes next to it.
    ring->Claim(&who[1], -1, AttackRing::kHold, {0, 0, 0}, kSpread);
    EXPECT_NE(ring->Claim(&who[2], -1, AttackRing::kHold, {20, 0, 10}, kSpread), held);
    // A moment later, with nobody asking for it, it is free for one from that side.
    const double later = AttackRing::kHold + 1e-3;
    ring->Claim(&who[1], -1, later, {0, 0, 0}, kSpread);
    ring->Claim(&who[2], -1, later, {0, 0, 0}, kSpread);
    EXPECT_EQ(ring->Claim(&who[3], -1, later, {20, 0, 10}, kSpread), held);
}

TEST_F(AttackRingTest, one_waiting_behind_a_full_ring_moves_up_when_a_place_frees) {
    for (int i = 0; i < kPerRing; ++i) ring->Claim(&who[i], -1, 0, {20, 0, 10}, kSpread);
    const int behind = ring->Claim(&who[kPerRing], -1, 0, {20, 0, 10}, kSpread);
    ASSERT_GE(behind, kPerRing) << "the first ring is full";
    EXPECT_NEAR(platform::math::Magnitude(ring->Offset(behind, kSpread)),
                kSpread.centre + 2 * kSpread.radius + kSpread.spacing, 1e-4f);
    // All but the last of the first ring go on asking; the last leaves.
    const double later = AttackRing::kHold * 2;
    for (int i = 0; i < kPerRing - 1; ++i) ring->Claim(&who[i], i, later, {}, kSpread);
    EXPECT_LT(ring->Claim(&who[kPerRing], behind, later, {20, 0, 10}, kSpread), kPerRing);
}

}  // namespace
