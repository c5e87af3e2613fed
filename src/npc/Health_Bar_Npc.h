#pragma once
// The health bar floating over an NPC: a frame on its own entity and a fill scaled along x to
// the share of health left. A full-health or dead NPC shows no bar; the hunt map shows none at
// all. Every 0.15 s the bar turns to face the way the player looks.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

class NPC_Charater_Control;

class Health_Bar_Npc : public platform::Component {
  public:
    platform::Ref<NPC_Charater_Control> control;     ///< the NPC whose health is shown
    float health_Max = 0;                            ///< the health that fills the bar
    platform::Ref<platform::SpriteRenderer> sprite;  ///< the fill, scaled along its x axis
    platform::Ref<platform::Transform> player;       ///< whose yaw the bar copies
    float nextUpdate = 0;                            ///< seconds since the last turn

    /// Refreshes the bar from the controller's health (called at Init and after every hit).
    void IsHealth();

    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void ShowRenderers(bool shown);
};
