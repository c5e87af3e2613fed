#pragma once
// The death view's two buttons. Revive brings the player back where this component stands
// after a rewarded ad (at once when ads are off); restart shows an interstitial and loads the
// map again. In the survival map either choice first clears the map of enemies.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

class Player_Hp;

class Dead_Live_Player : public platform::Component {
  public:
    platform::Ref<platform::Entity> dead;  ///< the death view
    platform::Ref<platform::Entity> live;  ///< the living player
    platform::Ref<Player_Hp> player;       ///< the player's health

    /// The buttons: revive (isReSpawnNpc true) or restart (false).
    void Init_Live_Player(bool isReSpawnNpc);

  private:
    /// Puts the player back; withEvent reports it (only a watched ad does).
    void Revive(bool withEvent);
};
