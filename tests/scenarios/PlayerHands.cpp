/*
 * Turns what a test wants into injected mouse and touch input, and fills the input actions from
 * the default bindings; the caller runs the frames that carry it into the game.
 */
#include "PlayerHands.h"

#include <algorithm>
#include <cmath>

#include "app/InputBindings.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace scenarios {

using namespace platform;

namespace {
constexpr float kDegreesPerPixel = 0.15f;  // the mouse's turn at the default sensitivity
// 10 degrees off gives 0.3 * 10 / 0.15 = 20 pixels, a turn of 3 degrees.
constexpr float kGain = 0.3f;              // share of the way turned each frame
constexpr float kMaxPixels = 60.f;         // a quick but human flick
}  // namespace

void BindDesktopDefaults() {
    app::InputBindings bindings;
    for (const app::ActionDefault& a : app::DefaultActions())
        bindings.actions[a.name] = app::ParseBindings(a.bindings).bindings;
    bindings.Apply(Input::Actions());
}

float TurnViewTowards(const Transform& camera, const Vector3& point) {
    const Vector3 to = point - camera.Position();
    const Vector3 f = camera.Forward();
    // The remainder picks the shorter way round: 170 - (-170) = 340 becomes -20.
    const float yaw = std::remainder(
        glm::degrees(std::atan2(to.x, to.z)) - glm::degrees(std::atan2(f.x, f.z)), 360.f);
    // Rounding can push f.y just past 1, where asin gives NaN, hence the clamp.
    const float pitch = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))) -
                        glm::degrees(std::asin(std::clamp(f.y, -1.f, 1.f)));
    const auto pixels = [](float degrees) {
        return std::clamp(kGain * degrees / kDegreesPerPixel, -kMaxPixels, kMaxPixels);
    };
    // Mouse motion up (positive y) raises the view.
    Input::InjectMouseMove(Vector2(0), Vector2(pixels(yaw), pixels(pitch)));
    return std::hypot(yaw, pitch);
}

void ButtonFinger::Hold(bool down) {
    // Keeps each touch begin paired with one end.
    if (down == down_) return;
    if (down)
        Input::InjectTouchBegin(finger_, at_);
    else
        Input::InjectTouchEnd(finger_, at_);
    down_ = down;
}

}  // namespace scenarios
