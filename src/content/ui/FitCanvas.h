#pragma once
#include "platform/core/Component.h"

namespace content::ui {

/// Keeps the whole reference rectangle of the canvas on its entity on screen, whatever the
/// screen's shape: wider screens than the reference match its height, narrower ones its width,
/// so a layout made for 16:9 neither spills off a 4:3 tablet nor shrinks on a 20:9 phone.
class FitCanvas : public platform::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Fit();
};

}  // namespace content::ui
