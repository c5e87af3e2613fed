#pragma once
// The blood overlay over the screen. Activated by a hit, it plays its animation and hides
// itself 0.75 s of game time later; hits while it shows do not restart it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
}

class BloodUIFX : public platform::Component {
  public:
    static constexpr float kShowTime = 0.75f;  ///< game seconds the overlay shows

    platform::Ref<platform::Animator> animator;  ///< plays "BloodAnim"

    void OnEnable() override;

  private:
    platform::Routine HideLater();
};
