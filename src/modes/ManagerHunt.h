#pragma once
// The hunt mode manager. So far it only publishes itself: a live `ins` tells every other
// component that the hunt map is running.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ManagerHunt : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<ManagerHunt> ins;

    void Awake() override;
};
