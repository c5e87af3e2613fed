#pragma once
// A pickup lying on the map: touched by the player, the health pickup heals 100 points (never
// above full health) and the ammunition pickup starts a reload when the character may start
// one. Either way the pickup sound plays and the pickup goes back to its pool at once; an
// ammunition pickup that could not start a reload is used up all the same.
#include "core/vocabulary/Enums.h"
#include "platform/core/Component.h"

class Item_Box : public platform::Component {
  public:
    Title_Item title_Item = Title_Item::health;  ///< what the pickup gives

    void OnTriggerEnter(platform::Collider& other) override;
};
