#pragma once
// The returns a pool manager has promised: each instance goes back to its pool (its entity
// is deactivated, and for projectiles its body stopped) once its delay of game time has run
// out. A return is not cancelled when the instance comes back early and is handed out again:
// a stale return still deactivates it when it falls due, as the pools have always done. The
// list keeps its storage, so after the busiest moment a return costs no allocation.
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class Entity;
class Rigidbody;
}  // namespace platform

namespace pool {

class PoolReturns {
  public:
    /// Deactivates entity delay seconds of game time from now (frozen while the time scale is
    /// 0); with stopBody its rigid body's velocity is zeroed after that.
    void Schedule(platform::Entity& entity, float delay, bool stopBody);
    /// Carries out the returns that are due; the owner calls it once a frame.
    void Update();
    /// Returns still waiting.
    std::size_t Pending() const { return pending_.size(); }

  private:
    struct Due {
        platform::Ref<platform::Entity> entity;
        double due = 0;
        bool stopBody = false;
    };
    std::vector<Due> pending_;
    std::vector<Due> due_;  ///< the ones carried out this frame, kept for their storage
};

}  // namespace pool
