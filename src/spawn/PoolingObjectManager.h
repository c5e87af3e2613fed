#pragma once
// The pool of the spawn gun's physics objects (crates, barrels, furniture ...): one record per
// object kind, in the order of the spawn menu's objects tab. A placement reuses an inactive
// instance of the kind before it clones a new one; instances are never destroyed, they go back
// by being deactivated.
#include <cstdint>
#include <vector>

#include "core/vocabulary/Data_Object.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "spawn/PoolReturns.h"

namespace platform {
class Transform;
}

class PoolingObjectManager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<PoolingObjectManager> ins;

    std::vector<Data_Object> data_Objects;            ///< one record per object kind
    platform::Ref<platform::Transform> _parent_item;  ///< parent of every clone

    void Awake() override;
    void Update() override;

    /// A ready instance of object kind _index at pos, upright: the first inactive one of its
    /// list, else a new clone appended to it. Nothing (and a warning) for a kind that does not
    /// exist or has no template.
    platform::Transform* GetObject(const platform::Vector3& pos, std::int32_t _index);
    /// Deactivates instance after time seconds of game time (0: the next frame).
    void ReturnPoolItem(platform::Transform& instance, float time);

  private:
    pool::PoolReturns returns_;
};
