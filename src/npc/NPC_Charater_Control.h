#pragma once
// The controller of one enemy, nextbot or ally. Only the fight flag exists so far; the state
// machine that reads it comes with the NPCs themselves.
#include "platform/core/Component.h"

class NPC_Charater_Control : public platform::Component {
  public:
    /// The NPC has been told to fight; only while set does it choose targets and chase them.
    bool isAttack = false;
};
