#pragma once
#include <string_view>

/// Names of the animation states every NPC template's animator has on its base layer.
class Constant {
  public:
    static constexpr std::string_view attack = "Attack";    ///< entering the attack state
    static constexpr std::string_view run = "Run";          ///< entering the move state
    static constexpr std::string_view idle = "Idle";        ///< entering the idle state
    static constexpr std::string_view death = "Death";      ///< dying without a ragdoll
    static constexpr std::string_view standup = "Standup";  ///< getting up after a throw
};
