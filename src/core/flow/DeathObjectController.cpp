#include "core/flow/DeathObjectController.h"

#include "platform/physics/Rigidbody.h"

namespace {
const platform::Vector3 kPush{400, 400, 400};  // newtons, over one physics step
}

void DeathObjectController::OnEnable() {
    if (rb) rb->AddForce(kPush);
}
