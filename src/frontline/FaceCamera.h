#pragma once
// Turns its entity towards the main camera every frame, keeping the world's up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class FaceCamera : public platform::Component {
  public:
    platform::Ref<platform::Transform> cameraTransform;  ///< the main camera's, on the first frame

    void Start() override;
    void Update() override;
};

}  // namespace Solvane::Frontline
