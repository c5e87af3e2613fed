#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using app::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours(1);

TEST(FramePacer, HoldsFramesToTheRateWithoutDriftingAndWithoutRushingAfterAnOverrun) {
    FramePacer pacer;
    pacer.SetRate(50);  // 20 ms a frame
    Clock::time_point deadline = pacer.Deadline(kStart);
    EXPECT_EQ(deadline, kStart + milliseconds(20));
    // Frames that take 5 ms start every 20 ms, counted from the deadlines, not the frame ends.
    for (int i = 2; i <= 5; ++i) {
        deadline = pacer.Deadline(deadline + milliseconds(5));
        EXPECT_EQ(deadline, kStart + milliseconds(20 * i)) << "frame " << i;
    }
    // A 50 ms frame: the next starts at once, and the cadence goes on from there.
    const Clock::time_point late = deadline + milliseconds(50);
    EXPECT_EQ(pacer.Deadline(late), late);
    EXPECT_EQ(pacer.Deadline(late + milliseconds(3)), late + milliseconds(20));
}

TEST(FramePacer, OffOrAtANewRateItNeverHoldsAFrameBackForTheOldCadence) {
    FramePacer pacer;
    EXPECT_EQ(pacer.Deadline(kStart), kStart);
    pacer.SetRate(100);
    pacer.Deadline(kStart);
    pacer.SetRate(0);
    EXPECT_EQ(pacer.Deadline(kStart + milliseconds(1)), kStart + milliseconds(1));
    pacer.SetRate(25);
    EXPECT_EQ(pacer.Deadline(kStart + milliseconds(2)), kStart + milliseconds(42));
}

}  // namespace
