#pragma once
// The component of a demonstration model: an arms model shown on its own, with no player behind
// it. Its clips carry the same events as the player's arms; the only one it acts on lets the
// magazine in the model's hand go or brings it back.
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterDemonstration : public platform::Component {
  public:
    platform::Ref<platform::Entity> magazine;  ///< the magazine held in the model's hand

    /// Hides the hand's magazine when drop is true, shows it again when false.
    virtual void DropMagazine(bool drop);
};

}  // namespace Solvane::Frontline
