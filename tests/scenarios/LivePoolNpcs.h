#pragma once
// The NPCs of the pooling manager's records that are out in the map and alive.
#include <vector>

#include "core/vocabulary/Enums.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "spawn/PoolingManager.h"

namespace scenarios {

/// The live NPCs of the records, appended to out.
inline void AppendLiveNpcs(const std::vector<DataPooling>& kinds,
                           std::vector<NPC_Charater_Control*>& out) {
    for (const DataPooling& kind : kinds)
        for (const auto& npc : kind.npcPool)
            if (npc && npc->ActiveSelf()) {
                auto* control = npc->GetComponent<NPC_Charater_Control>();
                if (control->stateNPC != StateNPC::die) out.push_back(control);
            }
}

/// The live NPCs of the records.
inline std::vector<NPC_Charater_Control*> LiveNpcs(const std::vector<DataPooling>& kinds) {
    std::vector<NPC_Charater_Control*> out;
    AppendLiveNpcs(kinds, out);
    return out;
}

}  // namespace scenarios
