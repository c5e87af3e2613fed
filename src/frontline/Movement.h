#pragma once
// The player's movement of the shooter framework. Only the members the game flow uses so far
// are here: the live instance, the crouched speed the run boost scales and the jetpack fuel a
// rewarded ad refills.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class Movement : public platform::Component {
  public:
    /// Full jetpack: seconds of flight.
    static constexpr float kFullFuel = 5.f;

    /// The last movement created; never cleared, so test it before use.
    static platform::Ref<Movement> ins;

    float speedCrouching = 3.5f;  ///< metres per second while crouched
    float manaFly = kFullFuel;    ///< jetpack fuel, seconds of flight; refilled from outside

    void Awake() override;
    /// A fresh (or revived) player starts with a full jetpack.
    void OnEnable() override;
};

}  // namespace Solvane::Frontline
