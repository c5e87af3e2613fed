#pragma once
// Shows the rig's on-foot buttons while it walks and the drone's climb buttons while the drone
// flies, following the rig's control state.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}
class Player;

namespace content::ui {

class RigControlsView : public platform::Component {
  public:
    platform::Ref<Player> player;
    std::vector<platform::Ref<platform::Entity>> onFoot;
    std::vector<platform::Ref<platform::Entity>> flying;

    void Update() override;

  private:
    int shown_ = -1;  // 0 on foot, 1 flying, -1 before the first frame
};

}  // namespace content::ui
