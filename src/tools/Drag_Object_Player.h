#pragma once
// The drag tool of the spawn gun. Only what the drag joystick drives exists so far: the live
// instance, the carried NPC and the drag flag that its press sets and its release clears; the
// grab probe, the carrying and the curve come with the tool itself.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class NPC_Charater_Control;

class Drag_Object_Player : public platform::Component {
  public:
    /// The last drag tool created; never cleared, so test it before use.
    static platform::Ref<Drag_Object_Player> Ins;

    platform::Ref<NPC_Charater_Control> Drag_Npc;  ///< the NPC under the crosshair or carried
    bool isDrag = false;                           ///< a drag is under way

    /// Starts a drag of Drag_Npc; nothing without one.
    void OnDrag();
    /// Ends the drag and lets the NPC go; nothing without one.
    void EndDrag();

    void Awake() override;
};
