// The places round one body: who gets which, how long a place is kept, bodies of one ring kept
// clear of each other, and moving up from a ring behind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "npc/AttackRing.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vector3;

// Places 1.5 m out for bodies of 0.4 m with 0.3 m between them.
constexpr AttackRing::Spread kSpread{.centre = 1.5f, .radius = 0.4f, .spacing = 0.3f};
const Vector3 kCentre(10, 0, 10);
const Vector3 kEast = kCentre + Vector3(10, 0, 0), kNorth = kCentre + Vector3(0, 0, 10);
const int who[64] = {};  // identities only

float Bearing(const Vector3& offset) {
    return std::atan2(offset.x, offset.z);
}

class AttackRingTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("Ring", [this](platform::Scene& s) {
            auto& body = s.CreateEntity("Body");
            body.GetTransform().SetPosition(kCentre);
            ring = &body.AddComponent<AttackRing>();
        });
        ASSERT_TRUE(engine().LoadSceneNow("Ring"));
        hints.assign(64, -1);
    }
    Vector3 Claim(int i, double now, const Vector3& from,
                  const AttackRing::Spread& spread = kSpread) {
        return ring->Claim(&who[i], hints[i], now, from, spread);
    }
    AttackRing* ring = nullptr;
    std::vector<int> hints;
};

TEST_F(AttackRingTest, the_first_faces_its_side_and_each_newcomer_takes_the_nearest_clear_place) {
    const Vector3 first = Claim(0, 0, kEast);
    EXPECT_NEAR(platform::math::Magnitude(first), kSpread.centre, 1e-4f);
    EXPECT_NEAR(Bearing(first), Bearing({1, 0, 0}), 1e-4f);
    // One from the north has room on its own side.
    EXPECT_NEAR(Bearing(Claim(1, 0, kNorth)), Bearing({0, 0, 1}), 1e-4f);
    // One more from the east stands beside the first, clear of its body, on the ring.
    const Vector3 beside = Claim(2, 0, kEast);
    EXPECT_NEAR(platform::math::Magnitude(beside), kSpread.centre, 1e-4f);
    EXPECT_GE(platform::math::Magnitude(beside - first), 2 * kSpread.radius + kSpread.spacing);
    EXPECT_LT(std::abs(AttackRing::Turn(Bearing(first), Bearing(beside))), 1.f) << "nearby";
    // Asking again keeps one's place, also without one's note of it.
    EXPECT_EQ(Claim(0, 0.1, kNorth).x, first.x);
    hints[2] = -1;
    EXPECT_EQ(Claim(2, 0.1, kNorth).x, beside.x);
}

TEST_F(AttackRingTest, a_place_is_kept_for_its_hold_and_free_just_after) {
    const Vector3 held = Claim(0, 0, kEast);
    Claim(1, 0, kNorth);  // keeps the ring from going fresh
    // Exactly at the hold the place is still taken.
    Claim(1, AttackRing::kHold, kNorth);
    EXPECT_NE(Bearing(Claim(2, AttackRing::kHold, kEast)), Bearing(held));
    // A moment later, with nobody asking for it, it is free for one from that side.
    const double later = AttackRing::kHold + 1e-3;
    Claim(1, later, kNorth);
    Claim(2, later, kNorth);
    EXPECT_NEAR(Bearing(Claim(3, later, kEast)), Bearing(held), 1e-4f);
}

TEST_F(AttackRingTest, bodies_of_any_size_in_one_ring_stay_clear_of_each_other) {
    // Small and large attackers, each at its own striking distance, all from the east.
    const AttackRing::Spread small{.centre = 1.5f, .radius = 0.3f, .spacing = 0.3f};
    const AttackRing::Spread large{.centre = 1.8f, .radius = 0.8f, .spacing = 0.3f};
    struct Placed {
        Vector3 at;
        float radius;
    };
    std::vector<Placed> first;
    for (int i = 0; i < 10; ++i) {
        const AttackRing::Spread& s = i % 2 ? large : small;
        const Vector3 at = Claim(i, 0, kEast, s);
        if (ring->RingOf(hints[i]) == 0) first.push_back({at, s.radius});
    }
    ASSERT_GE(first.size(), 5u) << "the first ring holds several of each";
    for (std::size_t a = 0; a < first.size(); ++a)
        for (std::size_t b = a + 1; b < first.size(); ++b)
            EXPECT_GE(platform::math::Magnitude(first[a].at - first[b].at),
                      first[a].radius + first[b].radius + 0.3f - 1e-4f)
                << a << " and " << b;
}

TEST_F(AttackRingTest, one_waiting_behind_a_full_ring_moves_up_when_a_place_frees) {
    int n = 0;
    for (; n < 40; ++n) {
        Claim(n, 0, kEast);
        if (ring->RingOf(hints[n]) == 1) break;
    }
    ASSERT_EQ(ring->RingOf(hints[n]), 1) << "the first ring is full after " << n;
    EXPECT_NEAR(platform::math::Magnitude(Claim(n, 0, kEast)),
                kSpread.centre + 2 * kSpread.radius + kSpread.spacing, 1e-4f);
    // All of the first ring but one go on asking; the one behind moves up once it looks.
    const double later = AttackRing::kHold * 2;
    for (int i = 1; i < n; ++i) Claim(i, later, kEast);
    EXPECT_NEAR(platform::math::Magnitude(Claim(n, later, kEast)), kSpread.centre, 1e-4f);
    EXPECT_EQ(ring->RingOf(hints[n]), 0);
}

}  // namespace
