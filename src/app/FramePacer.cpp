#include "app/FramePacer.h"

#include <thread>

namespace app {

void FramePacer::SetRate(double framesPerSecond) {
    if (framesPerSecond == rate_) return;
    rate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    period_ = rate_ > 0 ? std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(1.0 / rate_))
                        : Clock::duration{};
    started_ = false;
}

FramePacer::Clock::time_point FramePacer::Deadline(Clock::time_point frameEnd) {
    if (rate_ <= 0) return frameEnd;
    if (!started_) {
        started_ = true;
        deadline_ = frameEnd + period_;
        return deadline_;
    }
    deadline_ += period_;
    // A frame that overran its slot: the next one starts at once and the cadence goes on from
    // there, without rushing frames to win the time back.
    if (deadline_ < frameEnd) deadline_ = frameEnd;
    return deadline_;
}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point until = Deadline(now);
    if (until > now) std::this_thread::sleep_until(until);
}

}  // namespace app
