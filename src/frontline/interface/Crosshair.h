#pragma once
// The dynamic crosshair: four lines round a dot that spread apart with the shots of a burst,
// with movement, in the air and while running, draw in while crouching, and fade while aiming,
// holstered, running or busy (inspecting, reloading, a knife attack, a grenade throw, a lowered
// weapon). The size follows its target on a spring; the scale and the alphas ease towards
// theirs at every tick. Aiming hides the lines and the dot and shrinks the crosshair away;
// holstering hides the lines but keeps the dot.
#include "frontline/Spring.h"
#include "frontline/SpringSettings.h"
#include "frontline/interface/Element.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace Solvane::Frontline {
class MovementBehaviour;
}

namespace Solvane::Frontline::Interface {

class Crosshair : public Element {
  public:
    platform::Ref<platform::CanvasGroup> crosshairCanvasGroup;  ///< the four lines
    platform::Ref<platform::CanvasGroup> dotCanvasGroup;        ///< the centre dot
    platform::Ref<platform::RectTransform> mainRectTransform;   ///< resized and scaled root

    platform::Vector2 minMaxScale{50, 200};  ///< least and greatest size, canvas units
    float defaultScale = 50;                 ///< size at rest, canvas units
    float interpolationSpeed = 7;            ///< easing of the scale and the lines' alpha
    float interpolationSpeedDot = 50;        ///< easing of the dot's alpha
    SpringSettings interpolationSizeDelta = SpringSettings::Default();  ///< spring of the size
    float jumpingScaleAddition = 50;                                    ///< size added in the air
    float crouchingScaleAddition = -20;       ///< size added while crouching
    float movementScaleAddition = 25;         ///< size per unit of squared movement input
    float disabledVisibility = 0.6f;          ///< lines' alpha while running, lowered or busy
    float runningScaleAddition = 15;          ///< size added while running
    platform::AnimationCurve spreadIncrease;  ///< size added by the shots of the burst

    platform::Ref<MovementBehaviour> movementBehaviour;  ///< found on the character

    float crosshairLocalScale = 0;    ///< current uniform scale
    float crosshairVisibility = 1;    ///< current alpha of the lines
    float dotVisibility = 0;          ///< current alpha of the dot
    Spring springCrosshairSizeDelta;  ///< eases the size

    /// What the character's state asks of the crosshair at one tick.
    struct Targets {
        float size = 0;  ///< before clamping to minMaxScale
        float crosshairAlpha = 0;
        float dotAlpha = 0;
        float scale = 0;
        bool operator==(const Targets&) const = default;
    };
    /// The targets for the character's state now; needs the character and the movement.
    Targets ComputeTargets();

    /// Takes the character's movement, shows the lines and starts a fresh spring.
    void Awake() override;

  protected:
    void Tick() override;
};

}  // namespace Solvane::Frontline::Interface
