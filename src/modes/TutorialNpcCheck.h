#pragma once
// Marks a tutorial NPC or object whose disappearance moves the tutorial on: when its entity is
// switched off, the live tutorial advances one step a tenth of a second later.
#include "platform/core/Component.h"

class TutorialNpcCheck : public platform::Component {
  public:
    static constexpr float kStepDelay = 0.1f;

    void OnDisable() override;
};
