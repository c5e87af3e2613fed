#pragma once
// The interaction prompt: shown by its animator while the player looks at something to
// interact with, reading that object's interaction text in capitals, and hidden when the look
// leaves it. While the player's interactor may not interact (or the player has none), the
// prompt stays as it was.
#include <string>

#include "frontline/interface/Element.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace Solvane::Frontline {
class InteractorBehaviour;
}

namespace Solvane::Frontline::Interface {

class TextInteraction : public Element {
  public:
    platform::Ref<platform::Text> textToModify;  ///< the prompt's text, or none
    std::string stateName = "Visible";           ///< the animator's bool that shows the prompt
    platform::Ref<platform::Animator> animator;  ///< this entity's, taken on creation
    /// The player's interactor, looked for in the character's children at the first tick.
    platform::Ref<InteractorBehaviour> interactorBehaviour;

    void Awake() override;

  protected:
    void Tick() override;

  private:
    bool searched_ = false;  ///< the character's children have been searched
};

}  // namespace Solvane::Frontline::Interface
