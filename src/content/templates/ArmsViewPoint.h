#pragma once
// Keeps its entity where a point of the arms model shows on screen. The arms are drawn by their
// own camera with a narrower view than the world's, so a point of the gun seen in the world
// (the drag line's start at the muzzle) would float beside the drawn gun: this point sits on
// the world camera's line of sight through the drawn one, at the same depth.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace content::templates {

class ArmsViewPoint : public platform::Component {
  public:
    platform::Ref<platform::Transform> source;  ///< the point of the arms model
    platform::Ref<platform::Camera> world;      ///< the camera that draws the world
    platform::Ref<platform::Camera> arms;       ///< the camera that draws the arms

    /// Where source shows to the world camera (source's own position without both cameras).
    platform::Vector3 Apparent() const;

    void LateUpdate() override;
};

}  // namespace content::templates
