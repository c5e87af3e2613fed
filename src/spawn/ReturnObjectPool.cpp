#include "spawn/ReturnObjectPool.h"

#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"

void ReturnObjectPool::OnEnable() {
    enableDelay = StartRoutine(ReturnAfterDelay());
}

void ReturnObjectPool::OnDisable() {
    StopRoutine(enableDelay);
}

platform::Routine ReturnObjectPool::ReturnAfterDelay() {
    co_await platform::Seconds{timeDelay};
    // Stopped before the deactivation, which would otherwise stop this very routine.
    if (auto* body = GetComponent<platform::Rigidbody>()) body->SetVelocity(platform::Vector3(0));
    enableDelay = {};
    GetEntity().SetActive(false);
}
