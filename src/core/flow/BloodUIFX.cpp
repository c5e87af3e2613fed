/*
 * Enabling starts the clip, if an animator is set, and a timed routine that deactivates the
 * entity.
 */
#include "core/flow/BloodUIFX.h"

#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"

void BloodUIFX::OnEnable() {
    if (animator) animator->Play("BloodAnim");
    StartRoutine(HideLater());
}

platform::Routine BloodUIFX::HideLater() {
    co_await platform::Seconds{kShowTime};
    GetEntity().SetActive(false);
}
