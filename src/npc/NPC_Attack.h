#pragma once
// The melee hit of an enemy or nextbot: while its controller's attack state holds the striking
// flag, it hits the opponent in range once per attack_rate seconds of game time.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class AudioClip;
}

class NPC_Charater_Control;

class NPC_Attack : public platform::Component {
  public:
    platform::Ref<NPC_Charater_Control> control;  ///< the owning controller
    float dame = 0;         ///< damage of one hit, from the record on the first frame
    float dameRate = 0;     ///< game time before which no further hit lands, seconds
    bool isAttack = false;  ///< the striking flag
    std::shared_ptr<platform::AudioClip> attackSfx;  ///< optional, played at each hit
    platform::LayerMask layerEnemy;                  ///< authored; nothing reads it

    /// Animation events: set and clear the striking flag.
    void Attack() { isAttack = true; }
    void EndAttack() { isAttack = false; }

    void Start() override;
    void Update() override;
};
