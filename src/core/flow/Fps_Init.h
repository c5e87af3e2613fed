#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

/// A frame-rate label that never shows in play: it switches its own entity off on its first
/// frame.
class Fps_Init : public platform::Component {
  public:
    platform::Ref<platform::Text> fpsText;
    float deltaTime = 0;  ///< smoothed frame time, seconds

    void Start() override;
};
