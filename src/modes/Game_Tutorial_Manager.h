#pragma once
// The tutorial mode manager. A live `ins` tells every other component that the tutorial map is
// running. It holds the current step; timed advances wait in scaled time and read the step
// only when their wait ends, so two pending advances move the tutorial two steps. The steps'
// own entry actions (panels, clips, reveals) are not built yet: entering a step only records it.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Game_Tutorial_Manager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Game_Tutorial_Manager> ins;

    std::int32_t _index = 0;  ///< the current step

    void Awake() override;

    /// Makes _step the current step.
    void InitStep(std::int32_t _step);
    /// Waits _delay_time scaled seconds, then enters the step after the one current then.
    platform::Routine Delay_Step(float _delay_time);
    /// Starts Delay_Step(delay_time) on this manager.
    void Next_Step(float delay_time);
};
