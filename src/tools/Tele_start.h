#pragma once
// A teleporter pad: the player stepping on it is moved to the pad's destination, with the
// teleport sound. Only the player's own colliders count.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

class Tele_start : public platform::Component {
  public:
    platform::Ref<platform::Transform> pos_Tele;  ///< the destination

    void OnTriggerEnter(platform::Collider& other) override;
};
