#include "spawn/Exp_Box_Default.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/SphereCollider.h"

void Exp_Box_Default::OnEnable() {
    grown_ = 0;
    if (sphereCollider) sphereCollider->SetRadius(kStartRadius);
}

void Exp_Box_Default::Update() {
    // The growth is counted here rather than by a tween: explosions come many a second, and a
    // tween per explosion would allocate.
    if (!sphereCollider || grown_ >= kGrowSeconds) return;
    grown_ = std::min(grown_ + platform::Time::DeltaTime(), kGrowSeconds);
    sphereCollider->SetRadius(kStartRadius + (kEndRadius - kStartRadius) * grown_ / kGrowSeconds);
}
