#pragma once
// The help text of the heads-up display: a short prompt ("F1: CONTROLS") until the player holds
// the tutorial-text input, then the full text in its place for as long as it is held.
#include "frontline/interface/Element.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}

namespace Solvane::Frontline::Interface {

class TextTutorial : public Element {
  public:
    platform::Ref<platform::Entity> textPrompt;    ///< shown while the input is not held
    platform::Ref<platform::Entity> textTutorial;  ///< shown while it is

    /// Shows the prompt and hides the tutorial text.
    void Awake() override;

  protected:
    void Tick() override;

  private:
    void Show(bool tutorial);
};

}  // namespace Solvane::Frontline::Interface
