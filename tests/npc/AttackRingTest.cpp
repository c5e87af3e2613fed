// The places round one body: who gets which, how long a place is kept, bodies of one ring kept
// clear of each other, moving up from a ring behind, going round while waiting there, and no
// place where the caller cannot stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HeapCount.h"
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
                  const AttackRing::Spread& spread = kSpread, const AttackRing::Open& open = {}) {
        return ring->Claim(&who[i], hints[i], now, from, spread, open);
    }
    /// Claims for attackers first..last-1 from the east until one lands in the second ring;
    /// returns it (last when none did).
    int FillFirstRing(int last, const AttackRing::Open& open = {}) {
        int n = 0;
        for (; n < last; ++n) {
            Claim(n, 0, kEast, kSpread, open);
            if (ring->RingOf(hints[n]) == 1) break;
        }
        return n;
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

// A crowd that arrives in one think must not look at its places again all in one think: that
// frame would be long every time. Each still looks at least once a period.
TEST_F(AttackRingTest, a_crowd_seated_together_looks_at_its_places_spread_over_the_thinks) {
    struct Looks {
        int asking = -1;
        std::vector<int> looked;  // holders of the first ring that looked in this think
    } looks;
    const AttackRing::Open open{[](const void* context, const Vector3&) {
                                    auto& l = *static_cast<Looks*>(const_cast<void*>(context));
                                    if (l.asking >= 0 && std::find(l.looked.begin(), l.looked.end(),
                                                                   l.asking) == l.looked.end())
                                        l.looked.push_back(l.asking);
                                    return true;
                                },
                                &looks};
    const int n = FillFirstRing(64, open);  // the first ring full, all in the same think
    ASSERT_GE(n, 6);
    std::vector<double> last(std::size_t(n), 0.0);
    std::size_t most = 0;
    for (int tick = 1; tick <= 12; ++tick) {
        const double now = 0.1 * tick;
        looks.looked.clear();
        for (looks.asking = 0; looks.asking < n; ++looks.asking)
            Claim(looks.asking, now, kEast, kSpread, open);
        looks.asking = -1;
        most = std::max(most, looks.looked.size());
        for (int i : looks.looked) last[std::size_t(i)] = now;
        for (int i = 0; i < n; ++i)
            EXPECT_LE(now - last[std::size_t(i)], 0.3 + 1e-9) << "holder " << i << " at " << now;
    }
    EXPECT_LE(most, std::size_t((n + AttackRing::kPhases - 1) / AttackRing::kPhases))
        << "of " << n << " holders seated together";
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

TEST_F(AttackRingTest, one_waiting_behind_goes_round_clear_of_the_others_while_the_rest_stand) {
    const int n = FillFirstRing(40);
    ASSERT_EQ(ring->RingOf(hints[n]), 1);
    // Three more wait in the second ring with it.
    for (int i = n + 1; i <= n + 3; ++i) Claim(i, 0, kEast);
    std::vector<Vector3> start(std::size_t(n) + 4), now(start.size());
    for (int i = 0; i <= n + 3; ++i) start[i] = Claim(i, 0, kEast);
    // Every attacker asks every tenth of a second for four seconds, from its own place.
    for (double t = 0.1; t <= 4.0 + 1e-6; t += 0.1)
        for (int i = 0; i <= n + 3; ++i) now[i] = Claim(i, t, kCentre + now[i] + Vector3(0, 0, 0));
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(platform::math::Magnitude(now[i] - start[i]), 0, 1e-4f) << i;
    for (int i = n; i <= n + 3; ++i) {
        EXPECT_EQ(ring->RingOf(hints[i]), 1) << i;
        EXPECT_GT(platform::math::Magnitude(now[i] - start[i]), 1.f) << i << " stood in the queue";
        for (int j = i + 1; j <= n + 3; ++j)
            EXPECT_GE(platform::math::Magnitude(now[i] - now[j]), 2 * kSpread.radius)
                << i << " " << j;
    }
}

TEST_F(AttackRingTest, no_place_is_given_or_kept_where_the_caller_cannot_stand) {
    // A wall along the body's east side: nobody can stand at x > 0.
    const AttackRing::Open westOnly{
        [](const void*, const Vector3& offset) { return offset.x <= 0; }, nullptr};
    const Vector3 first = Claim(0, 0, kEast, kSpread, westOnly);
    EXPECT_LE(first.x, 0.f);
    EXPECT_NEAR(platform::math::Magnitude(first), kSpread.centre, 1e-4f) << "the first ring";
    const int n = FillFirstRing(60, westOnly);
    ASSERT_EQ(ring->RingOf(hints[n]), 1) << "half the first ring is room for fewer";
    EXPECT_LT(n, 10);
    // Those waiting go round, and out of the wall again when their way leads into it.
    for (double t = 0; t <= 20.0; t += 0.1)
        for (int i = 0; i <= n; ++i)
            EXPECT_LE(Claim(i, t, kEast, kSpread, westOnly).x, 1e-3f) << i << " at " << t;
}

TEST_F(AttackRingTest, one_going_round_never_walks_through_a_larger_body_standing_in_front) {
    // A large body stands in the first ring, pushed further out by its size; small ones fill
    // the rest of the ring and more of them wait behind, going round.
    const AttackRing::Spread small{.centre = 1.2f, .radius = 0.3f, .spacing = 0.3f};
    const AttackRing::Spread large{.centre = 1.8f, .radius = 0.8f, .spacing = 0.3f};
    const Vector3 big = Claim(0, 0, kEast, large);
    ASSERT_EQ(ring->RingOf(hints[0]), 0);
    constexpr int kSmall = 30;
    for (int i = 1; i <= kSmall; ++i) Claim(i, 0, kNorth, small);
    int waiting = 0;
    for (double t = 0; t <= 20.0; t += 0.1) {
        Claim(0, t, kCentre + big, large);
        for (int i = 1; i <= kSmall; ++i) {
            const Vector3 at = Claim(i, t, kNorth, small);
            if (ring->RingOf(hints[i]) == 0) continue;
            ++waiting;
            EXPECT_GE(platform::math::Magnitude(at - big), large.radius + small.radius)
                << i << " at " << t;
        }
    }
    EXPECT_GT(waiting, 0);
}

// A crowd gathers at a fight's start: every attacker up to the ring's crowd gets a place
// without a list growing in the middle of the fight.
TEST_F(AttackRingTest, a_crowd_gathers_without_allocating) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    const std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < AttackRing::kCrowd; ++i) {
        const float a = float(i) * 2.4f;
        Claim(i, 0, kCentre + Vector3(std::sin(a), 0, std::cos(a)) * 10.f);
    }
    for (int i = 0; i < AttackRing::kCrowd; ++i) Claim(i, 0.3, kEast);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_GT(ring->RingOf(hints[AttackRing::kCrowd - 1]), 1) << "the crowd fills rings behind";
}

}  // namespace
