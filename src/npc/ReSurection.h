#pragma once
// Raises its NPC through the tool-effect component; offered for the template's buttons and
// animation events.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Npc_Tool_Control;

class ReSurection : public platform::Component {
  public:
    platform::Ref<Npc_Tool_Control> _Control;  ///< the tool effects of this NPC

    /// Runs the stand-up of _Control's NPC (skipped when _Control is missing).
    void Init();
};
