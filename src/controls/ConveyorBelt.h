#pragma once
// A trigger over a conveyor belt: the alternate rig's capsule inside it is on the conveyor
// (PlayerController::isConveyor) and is carried towards -z.
#include "platform/core/Component.h"

class ConveyorBelt : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
