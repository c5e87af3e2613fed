#pragma once
// On a pooled template that hands itself back: each activation starts a timer of `timeDelay`
// seconds of game time; when it runs out the entity deactivates (and its rigid body stops), which
// returns it to its pool. Deactivated early, the timer is dropped, so a reuse starts afresh.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class ReturnObjectPool : public platform::Component {
  public:
    float timeDelay = 1.f;                ///< seconds of scaled time an activation lasts
    platform::RoutineHandle enableDelay;  ///< the running timer

    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine ReturnAfterDelay();
};
