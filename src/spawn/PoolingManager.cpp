#include "spawn/PoolingManager.h"

#include "npc/NPC_Charater_Control.h"
#include "platform/sdk/Analytics.h"

platform::Ref<PoolingManager> PoolingManager::ins;

void PoolingManager::Awake() {
    ins = this;
    for (auto* list : {&dataPoolings, &dataPoolingNextBox, &dataPoolingAlly})
        for (DataPooling& record : *list)
            for (const auto& npc : record.npcPool)
                record.npcControl.push_back(npc ? npc->GetComponent<NPC_Charater_Control>()
                                                : nullptr);
}

void PoolingManager::InitNPCAttack(bool isbutton) {
    if (isbutton) platform::sdk::Analytics::LogEvent("BUTTON_FIGHT");
    for (auto* list : {&dataPoolings, &dataPoolingNextBox, &dataPoolingAlly})
        for (DataPooling& record : *list)
            for (std::size_t i = 0; i < record.npcPool.size() && i < record.npcControl.size(); ++i)
                if (record.npcPool[i] && record.npcPool[i]->ActiveInHierarchy() &&
                    record.npcControl[i])
                    record.npcControl[i]->isAttack = true;
}
