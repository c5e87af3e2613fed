#pragma once
// The player character of the shooter framework. Only the members the game flow uses so far
// are here: the live instance, the look sensitivity and the run boost of a rewarded ad.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Solvane::Frontline {

/// The live player character; its transform is what enemies chase.
class Character : public platform::Component {
  public:
    /// The last character created; never cleared, so test it before use.
    static platform::Ref<Character> ins;

    /// Look sensitivity, written every frame by the settings slider.
    float sensitivity = 1.f;

    /// A temporary speed boost: doubles the movement's crouched speed and halves it again
    /// 15 seconds of game time later. Two boosts within 15 seconds stack and unwind each on
    /// its own clock.
    void OnRun();

    /// Look input passed in by the jetpack flight (and the drag tool), scaled by sensitivity.
    platform::Vector2 axisLook{0};
    /// Sets the look input to _axisLook x sensitivity.
    void AxisLookCamera(platform::Vector2 _axisLook);

    void Awake() override;

  private:
    platform::Routine DelayRun();
};

}  // namespace Solvane::Frontline
