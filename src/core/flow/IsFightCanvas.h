#pragma once
// Shows the fight button while some spawned enemy or nextbot stands waiting for the order to
// fight. Checked four times a second of game time; allies alone never show it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class IsFightCanvas : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<IsFightCanvas> ins;

    platform::Ref<platform::Entity> fightButton;
    float nextUpdate = 0;  ///< seconds since the last check

    /// The button is shown exactly when IsNpcActive and IsNpcAttack both hold.
    void IsFight();
    /// Some enemy or nextbot instance of the pooling manager is active.
    bool IsNpcActive() const;
    /// Some active enemy or nextbot has not been told to fight yet.
    bool IsNpcAttack() const;

    void Awake() override;
    void Update() override;
};
