#pragma once
#include <chrono>

namespace app {

/// Keeps a window's frames at or under a rate by sleeping to each frame's deadline, so a run
/// whose vertical sync does not hold the pace never spins a core.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    /// Frames per second not to exceed; <= 0 turns pacing off.
    void SetRate(double framesPerSecond);
    /// The rate set; <= 0 when off.
    double Rate() const { return rate_; }
    /// When the next frame may begin, for a frame that ended at frameEnd: one period after the
    /// previous deadline, so the average rate is exact. After a frame that overran its slot it
    /// is frameEnd (no rush of frames to catch up); with pacing off it is frameEnd itself.
    Clock::time_point Deadline(Clock::time_point frameEnd);
    /// Sleeps until Deadline(now).
    void Wait();

  private:
    double rate_ = 0;
    Clock::duration period_{};
    Clock::time_point deadline_{};
    bool started_ = false;
};

}  // namespace app
