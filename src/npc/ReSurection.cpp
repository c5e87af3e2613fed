/*
 * Passes Init on to the tool component, which owns the effect.
 */
#include "npc/ReSurection.h"

#include "npc/Npc_Tool_Control.h"

void ReSurection::Init() {
    if (_Control) _Control->ReSurection();
}
