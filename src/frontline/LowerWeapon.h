#pragma once
// Lowers the weapon near walls or on request, unless the player aims, runs, inspects, has
// holstered or (with stopWhileFiring) holds the fire control; a weapon without lowering data
// stays up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
struct InputActionContext;
}  // namespace platform

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;
class WallAvoidance;

class LowerWeapon : public platform::Component {
  public:
    platform::Ref<platform::Animator> characterAnimator;
    platform::Ref<WallAvoidance> wallAvoidance;  ///< optional: lowers by a wall
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    bool stopWhileFiring = true;  ///< holding the fire control raises the weapon at once
    bool lowered = false;         ///< the weapon is lowered this frame
    bool loweredPressed = false;  ///< the lower input asked for it

    bool IsLowered() const { return lowered; }

    void Update() override;
    /// The lower input action's handler: toggles the request.
    void Lower(const platform::InputActionContext& context);
};

}  // namespace Solvane::Frontline
