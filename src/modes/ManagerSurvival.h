#pragma once
// The survival waves mode manager. So far it only publishes itself: a live `ins` tells every other
// component that the survival waves map is running.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ManagerSurvival : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<ManagerSurvival> ins;

    void Awake() override;
};
