#pragma once
// The map's pickup pools: the health and the ammunition pickups that NPCs killed in survival
// drop. A pickup returns by being deactivated, when the player takes it.
#include "core/vocabulary/Data_Item.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "spawn/PoolReturns.h"

namespace platform {
class Transform;
}

class Pooling_Item : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Pooling_Item> ins;

    Data_Item data_item_hp;      ///< the health pickup
    Data_Item data_item_reload;  ///< the ammunition pickup

    /// A ready pickup at pos (see pool::Acquire); nullptr only without a template.
    platform::Transform* GetItemHp(const platform::Vector3& pos);
    platform::Transform* GetItemReload(const platform::Vector3& pos);
    /// Deactivates the pickup time seconds of game time from now; null is ignored.
    void ReturnPoolItem(platform::Transform* particleSystem, float time);

    void Awake() override;
    void Update() override;

  private:
    pool::PoolReturns returns_;
};
