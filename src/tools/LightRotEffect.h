#pragma once
// Spins a light or a decoration about its own forward axis on the real clock, so it keeps
// turning while the game is paused.
#include "platform/core/Component.h"

class LightRotEffect : public platform::Component {
  public:
    float speed = 0;  ///< degrees per second

    void Update() override;
};
