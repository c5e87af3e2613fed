#pragma once
// The blast sphere of an explosion: each time it is enabled its sphere starts at 0.5 m and
// grows evenly to 4 m over a quarter of a second of game time, then stays.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SphereCollider;
}

class Exp_Box_Default : public platform::Component {
  public:
    static constexpr float kStartRadius = 0.5f;   ///< metres, at enable
    static constexpr float kEndRadius = 4.f;      ///< metres, once grown
    static constexpr float kGrowSeconds = 0.25f;  ///< game time from one to the other

    platform::Ref<platform::SphereCollider> sphereCollider;

    void OnEnable() override;
    void Update() override;

  private:
    float grown_ = 0;  ///< seconds of growth so far
};
