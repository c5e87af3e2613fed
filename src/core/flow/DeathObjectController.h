#pragma once
// The player's corpse: pushed on appearing so that it tumbles away.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Rigidbody;
}

class DeathObjectController : public platform::Component {
  public:
    platform::Ref<platform::Rigidbody> rb;  ///< the corpse's body

    void OnEnable() override;
};
