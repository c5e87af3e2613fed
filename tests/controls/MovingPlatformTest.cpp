/*
 * Checks where a lift is at chosen moments of its round trip. Each case places a fresh lift at (1,
 * 2, 3), sets its offset, travel time and pause, and asks PositionAt for the time directly, so the
 * trip need not be played.
 */
#include <gtest/gtest.h>

#include "controls/MovingPlatform.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vector3;

struct TripCase {
    const char* name;
    float t;      // seconds since the start
    float share;  // of the offset travelled
};

void PrintTo(const TripCase& c, std::ostream* os) {
    *os << c.name;
}

// A 2 s trip with a 1 s wait at each end: a round trip of 6 s.
const TripCase kTrips[] = {
    {"at_the_start", 0, 0},     {"half_way_out", 1, 0.5f},
    {"at_the_far_end", 2, 1},   {"waiting_at_the_far_end", 2.9f, 1},
    {"half_way_back", 4, 0.5f}, {"back_and_waiting", 5.5f, 0},
    {"out_again", 7, 0.5f},
};

class MovingPlatformTrip : public testing_support::EngineFixture,
                           public testing::WithParamInterface<TripCase> {};

TEST_P(MovingPlatformTrip, TravelsOutWaitsAndComesBack) {
    const TripCase& c = GetParam();
    platform::Entity& e = engine().ActiveScene().CreateEntity("Lift");
    e.GetTransform().SetPosition(Vector3(1, 2, 3));
    auto& lift = e.AddComponent<MovingPlatform>();
    lift.offset = Vector3(0, 4, 0);
    lift.travelTime = 2;
    lift.pause = 1;
    Frames(1);
    // At t = 4 the lift has gone out (2 s), waited (1 s) and spent 1 s of the 2 s back, so y = 2 +
    // 4 x 0.5 = 4. At t = 7 the second round is 1 s old, giving the same height.
    const Vector3 at = lift.PositionAt(c.t);
    EXPECT_NEAR(at.x, 1, 1e-5f);
    EXPECT_NEAR(at.y, 2 + 4 * c.share, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rig, MovingPlatformTrip, testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
