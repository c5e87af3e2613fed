#pragma once
// Switches the equipped weapon's laser on the laser input, and hides it while the player aims
// or runs when the laser asks for that (shown again afterwards as it was switched).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
struct InputActionContext;
}  // namespace platform

namespace Solvane::Frontline {

class InventoryBehaviour;
class LaserBehaviour;

class LaserToggleInput : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;  ///< the character animator
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    platform::Ref<LaserBehaviour> laserBehaviour;  ///< the equipped weapon's, every frame
    bool wasAiming = false;
    bool wasRunning = false;

    void Update() override;
    /// The laser input action's handler.
    void Input(const platform::InputActionContext& context);
};

}  // namespace Solvane::Frontline
