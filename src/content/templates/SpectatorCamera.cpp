/*
 * Flies a camera from keys and mouse, and swaps the rest of the screen out while it does. Update
 * handles the toggle key and pauses first, then adds mouse motion to yaw_ and pitch_ and rebuilds
 * the rotation from those two angles with zero roll, so no tilt builds up. SetFlying runs TakeOff
 * or Land on a change of state. Those two share hidden_, the list of canvases this flight switched
 * off.
 */
#include "content/templates/SpectatorCamera.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kPitchLimit = 89.f;  // degrees: never quite straight up or down
constexpr int kRightButton = int(MouseButton::Right);
}  // namespace

void SpectatorCamera::Start() {
    const Vector3 euler = math::EulerAngles(GetTransform().Rotation());
    yaw_ = euler.y;
    // Makes the pitch signed: 350 becomes -10. Left at 350, the clamp in Update would turn it into
    // 89.
    pitch_ = math::DeltaAngle(0.f, euler.x);
    ApplyCameraSwitch();
}

void SpectatorCamera::SetFlying(bool on) {
    // A repeated call with the same value must not reach TakeOff: it would clear hidden_, skip the
    // canvases that are already off, and Land could no longer restore them.
    if (on && !flying) TakeOff();
    if (!on && flying) Land();
    flying = on;
    dragging_ = false;
    ApplyCameraSwitch();
}

void SpectatorCamera::TakeOff() {
    if (startView) {
        GetTransform().SetPositionAndRotation(startView->Position(), startView->Rotation());
        const Vector3 euler = math::EulerAngles(startView->Rotation());
        yaw_ = euler.y;
        pitch_ = math::Clamp(math::DeltaAngle(0.f, euler.x), -kPitchLimit, kPitchLimit);
    }
    hidden_.clear();
    for (const Ref<Canvas>& canvas : hiddenWhileFlying) {
        // A canvas that was already off is not recorded, so landing leaves it off.
        if (!canvas || !canvas->Enabled()) continue;
        canvas->SetEnabled(false);
        hidden_.push_back(canvas);
    }
}

void SpectatorCamera::Land() {
    for (const Ref<Canvas>& canvas : hidden_)
        if (canvas) canvas->SetEnabled(true);
    hidden_.clear();
}

void SpectatorCamera::ApplyCameraSwitch() {
    if (!cameraOnlyWhileFlying) return;
    if (auto* camera = GetComponent<Camera>()) camera->SetEnabled(flying);
}

void SpectatorCamera::Update() {
    const bool running = Time::TimeScale() > 0;
    const bool pauseBegan = wasRunning_ && !running;
    wasRunning_ = running;
    if (Input::GetKeyDown(toggleKey)) SetFlying(!flying);
    // Reacts to the frame a pause begins, so a flight started during a pause goes on.
    if (flying && pauseBegan && !hidden_.empty()) SetFlying(false);
    if (!flying) return;

    // Mouse look gives relative motion; outside it the pointer drags the view while the right
    // button is held.
    Vector2 turn = Input::MouseDelta();
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButton(kRightButton)) {
        // The first frame of a press just records the pointer; otherwise the view would jump by
        // the distance from an old position.
        if (dragging_) turn += pointer - lastPointer_;
        dragging_ = true;
    } else {
        dragging_ = false;
    }
    lastPointer_ = pointer;
    yaw_ = math::Repeat(yaw_ + turn.x * degreesPerPixel, 360.f);
    pitch_ = math::Clamp(pitch_ - turn.y * degreesPerPixel, -kPitchLimit, kPitchLimit);
    const Quaternion rotation = math::Euler(pitch_, yaw_, 0);

    auto axis = [](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        return float(Input::GetKey(plus) || Input::GetKey(plusAlt)) -
               float(Input::GetKey(minus) || Input::GetKey(minusAlt));
    };
    const float forward = axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    const float right = axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    const float up = axis(KeyCode::E, KeyCode::Space, KeyCode::Q, KeyCode::LeftControl);
    Vector3 move =
        rotation * math::kForward * forward + rotation * math::kRight * right + math::kUp * up;
    // W and D together give a length of about 1.41, cut to 1 so that diagonals are no faster.
    if (math::SqrMagnitude(move) > 1.f) move = math::Normalized(move);
    const bool fast = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const float metres = speed * (fast ? fastFactor : 1.f) * Time::UnscaledDeltaTime();
    GetTransform().SetPositionAndRotation(GetTransform().Position() + move * metres, rotation);
}

}  // namespace content::templates
