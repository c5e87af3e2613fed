#pragma once
// Holds the templates of the display canvas and of the quality settings. The display is part
// of every map scene already, so nothing is spawned: creation leaves the scene as it is.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace Solvane::Frontline::Interface {

class CanvasSpawner : public platform::Component {
  public:
    platform::Template canvasPrefab;
    platform::Template qualitySettingsPrefab;

    void Awake() override {}
};

}  // namespace Solvane::Frontline::Interface
