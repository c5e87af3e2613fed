#include "tools/WeaponSpriteRotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void WeaponSpriteRotation::Update() {
    nextUpdate += platform::Time::DeltaTime();
    if (nextUpdate < kTurnInterval) return;
    nextUpdate = 0;  // the remainder is dropped: the picture only needs to keep roughly up
    if (!player) return;
    GetTransform().SetRotation(platform::math::Euler(0, player->EulerAngles().y, 0));
}
