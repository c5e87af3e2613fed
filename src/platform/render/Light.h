#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// A light of the scene. Directional lights shine along the entity's forward everywhere; point
/// lights fade out to zero at range; spot lights are point lights inside a cone around the
/// forward. Switching it off is disabling the component.
class Light : public Component {
  public:
    enum class Type { Directional, Point, Spot };

    Light() = default;
    explicit Light(Type type) : type(type) {}

    Type type = Type::Point;
    Color color = Color::White();  ///< colour of the light (alpha unused)
    float intensity = 1.f;         ///< multiplies colour; >= 0
    float range = 10.f;            ///< metres, point and spot lights
    float spotAngle = 30.f;        ///< full cone angle in degrees, spot lights

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
