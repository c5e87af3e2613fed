#pragma once
// The map's owner of every NPC, nextbot and ally instance. So far it holds the three kind
// lists and the fight command; placing, returning and the other map-wide commands come with
// the spawn gun.
#include <vector>

#include "core/DataPooling.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PoolingManager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<PoolingManager> ins;

    std::vector<DataPooling> dataPoolings;        ///< one record per enemy kind
    std::vector<DataPooling> dataPoolingNextBox;  ///< one record per nextbot kind
    std::vector<DataPooling> dataPoolingAlly;     ///< one record per ally kind

    /// Registers as `ins`, then lines up each record's controller list with the instances the
    /// scene already placed in it (enemies, nextbots, allies, in that order).
    void Awake() override;

    /// The fight command: every active instance of every kind, allies included, is told to
    /// fight. From the fight button (isbutton true) it is also reported as "BUTTON_FIGHT".
    void InitNPCAttack(bool isbutton);
};
