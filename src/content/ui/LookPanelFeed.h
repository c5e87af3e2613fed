#pragma once
// Drags the touch-look panel by the look input action while the mouse looks (or a game
// controller's stick turns), as a finger dragged across it would: the character reads the
// panel whatever moved it.
#include <string>

#include "platform/core/Component.h"

class CameraInputHandle;

namespace content::ui {

class LookPanelFeed : public platform::Component {
  public:
    std::string action;  ///< a 2D action, "Map/Action" or a bare name
    platform::Ref<CameraInputHandle> panel;

    void Update() override;

  private:
    bool feeding_ = false;
};

/// Adds a feed of action to panel on its own entity.
LookPanelFeed& AddLookPanelFeed(CameraInputHandle& panel, const std::string& action);

}  // namespace content::ui
