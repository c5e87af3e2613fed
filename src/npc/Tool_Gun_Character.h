#pragma once
// Marks a tool-gun model with the tool it stands for. The shot itself is fired by the weapon
// that carries the model; the tool's effect comes from the State_Bullet its shots inherit, so
// this component's Shot has nothing left to do.
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"

class Tool_Gun_Character : public platform::Component {
  public:
    Tool_Title tool = Tool_Title::levitation;  ///< the tool this model stands for

    /// Does nothing: the weapon fires the shot and the shot's State_Bullet picks the effect.
    void Shot() {}
};
