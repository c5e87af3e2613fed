#pragma once
// The trigger around the parked spaceship: the boarding control shows while the player is
// inside it. Only the player's own colliders count.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class Star_Ship_Sensor : public platform::Component {
  public:
    platform::Ref<platform::Entity> open_Door_Ship;  ///< the boarding control

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
