#pragma once
// One of the tutorial scene's checks: while the tutorial is at step, it asks its condition once
// a frame and, the first time the condition holds, calls its action on the live manager (which
// then usually advances the tutorial). What is checked is the scene's choice: the view turned
// round, a shot fired, an enemy spawned, the fight begun.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

class Game_Tutorial_Manager;

class TutorialStepCheck : public platform::Component {
  public:
    std::int32_t step = 0;            ///< the step the check belongs to
    std::function<bool()> condition;  ///< asked once a frame while the step is current
    std::function<void(Game_Tutorial_Manager&)> action;  ///< called once, when it first holds
    bool done = false;                                   ///< the action was called

    void Update() override;
};
