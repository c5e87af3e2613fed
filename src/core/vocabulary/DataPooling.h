#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/vocabulary/Character_Data.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"

class NPC_Charater_Control;

/// One NPC kind of a pool: its record and every instance cloned for it so far. Entry i of
/// npcControl is the controller of entry i of npcPool. Both only grow; an inactive entry is
/// free for reuse.
struct DataPooling {
    std::string Name;                                ///< label for the editor
    std::shared_ptr<const Character_Data> npc_data;  ///< the kind's shared record
    std::vector<platform::Ref<platform::Entity>> npcPool;
    std::vector<platform::Ref<NPC_Charater_Control>> npcControl;
};
