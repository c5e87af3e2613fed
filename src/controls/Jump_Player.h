#pragma once
// The alternate rig's jump flag, held by its jump button.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Player;

class Jump_Player : public platform::Component {
  public:
    bool isJump = false;
    platform::Ref<Player> player;

    void OnJump() { isJump = true; }
    void EndJump() { isJump = false; }
};
