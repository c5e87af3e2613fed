#pragma once
// The weapon picture over a box: ten times a second it turns to the player's heading, so the
// flat picture faces whoever walks round the box without turning every frame.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

class WeaponSpriteRotation : public platform::Component {
  public:
    /// Seconds between two turns.
    static constexpr float kTurnInterval = 0.1f;

    platform::Ref<platform::Transform> player;  ///< the character's transform
    float nextUpdate = 0;                       ///< seconds of game time since the last turn

    void Update() override;
};
