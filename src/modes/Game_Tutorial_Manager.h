#pragma once
// The tutorial mode manager. So far it only publishes itself: a live `ins` tells every other
// component that the tutorial map is running.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Game_Tutorial_Manager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Game_Tutorial_Manager> ins;

    void Awake() override;
};
