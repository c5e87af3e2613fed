#include "tools/Drag_Object_Player.h"

#include "npc/NPC_Charater_Control.h"

platform::Ref<Drag_Object_Player> Drag_Object_Player::Ins;

void Drag_Object_Player::Awake() {
    Ins = this;
}

void Drag_Object_Player::OnDrag() {
    if (!Drag_Npc) return;
    isDrag = true;
}

void Drag_Object_Player::EndDrag() {
    if (!Drag_Npc) return;
    isDrag = false;
    Drag_Npc.Reset();
}
