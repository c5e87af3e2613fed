#pragma once
// Freezes the spaceship while it touches anything: the body turns kinematic on contact, so a
// hit neither throws it about nor lets it push through, and dynamic again when the contact ends.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Rigidbody;
}

class Star_Ship_Collider : public platform::Component {
  public:
    platform::Ref<platform::Rigidbody> rb;  ///< the ship's body

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
};
