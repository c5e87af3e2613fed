#pragma once
// The moving pieces of the rig's yard: a lift (a platform tagged "Platform" that the rig rides)
// and a conveyor belt whose striped top runs towards -z, with the trigger that tells the rig it
// is on it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
struct Material;
class Entity;
class Scene;
}  // namespace platform

namespace content::templates {

/// Scrolls a material's texture along v, so a belt's stripes run with it.
class BeltScroll : public platform::Component {
  public:
    std::shared_ptr<platform::Material> material;
    float repeatsPerSecond = 1;  ///< texture repeats passing a point each second (< 0: back)

    void Update() override;
};

/// A platform of size (x, thickness, z) whose top is at top, travelling by offset and back.
platform::Entity& BuildLift(platform::Scene& scene, const platform::Vector3& top,
                            const platform::Vector3& size, const platform::Vector3& offset,
                            int layer);

/// A belt of width and length along z, centred at centre on the floor, with its top height.
platform::Entity& BuildConveyor(platform::Scene& scene, const platform::Vector3& centre,
                                float width, float length, float height, int layer);

}  // namespace content::templates
