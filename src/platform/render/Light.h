#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// A light of the scene. Directional lights shine along the entity's forward everywhere; point
/// lights fade out to zero at range; spot lights are point lights inside a cone around the
/// forward. Switching it off is disabling the component.
///
/// A flash (muzzle flash, explosion) is a point or spot light that game code switches on for a
/// moment: while it is on it is always among the lights drawn, before any steady local light.
/// With a fade duration its intensity falls to zero over that many seconds of scaled time after
/// each switch-on (Flash, enabling it, or activating its entity, as a pool replays an effect); it
/// then gives no light, and is drawn by no one, until it is switched on again.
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
    bool flash = false;            ///< drawn before steady local lights while on
    float fadeDuration = 0.f;      ///< seconds to fade out after each switch-on; 0: no fade

    /// Switches the light on and starts its fade again (also when it is already on).
    void Flash();
    /// 1 when switched on, falling linearly to 0 at the end of the fade; 1 without a fade.
    float Fade() const;
    /// intensity times Fade(), never below 0.
    float CurrentIntensity() const;
    /// Seconds of scaled time since it was last switched on.
    float Age() const { return age_; }
    /// True once a fading light has faded out.
    bool FadedOut() const { return fadeDuration > 0.f && age_ >= fadeDuration; }

    /// Ages the fade by dt seconds (>= 0). RenderWorld calls it once a frame.
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    float age_ = 0.f;
};

}  // namespace platform
