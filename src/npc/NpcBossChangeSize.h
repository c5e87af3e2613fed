#pragma once
// Gives a large NPC back its size, kind record and reach when it leaves play (disabled, or
// deactivated on return to its pool), so the next life starts as the template made it.
#include <memory>

#include "core/vocabulary/Character_Data.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class NPC_Charater_Control;

class NpcBossChangeSize : public platform::Component {
  public:
    platform::Vector3 size{1};                                   ///< local scale to restore
    std::shared_ptr<const Character_Data> character;             ///< record to restore
    platform::Ref<::NPC_Charater_Control> NPC_Charater_Control;  ///< the controller to restore
    float maxAttack = 2.f;                                       ///< attack range to restore

    void OnDisable() override;
};
