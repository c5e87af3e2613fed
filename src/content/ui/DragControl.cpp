/*
 * Builds the drag joystick and lets a held input action work it as a finger would. DragActionHold
 * turns the action into pointer down, drag and up calls on the same Drag_JoyStick that touches
 * reach, all under one pointer id. Its holding_ flag pairs each down with a single up.
 */
#include "content/ui/DragControl.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "controls/Drag_JoyStick.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

namespace {
constexpr float kRing = 240;  // canvas units across the ring
constexpr float kKnob = 100;
// Above the aim button, left of the spawn button.
const Vector2 kCorner(1, 0);
// From the parent's lower right corner: 580 units left and 660 up.
const Vector2 kCentreFromCorner(-580, 660);
const Vector2 kMiddle(0.5f, 0.5f);
constexpr Color kPlate{0.1f, 0.3f, 0.42f, 0.45f};
constexpr Color kRim{0.55f, 0.95f, 1.f, 0.7f};
// Pointer id of the held action: none of the mouse's, the fingers' or the other holds'.
constexpr int kHoldPointer = -102;

PointerEventData HoldPointer(Vector2 at) {
    PointerEventData data;
    data.pointerId = kHoldPointer;
    data.position = at;
    return data;
}

// Screen position of the ring's middle, read afresh for each event because the layout may move;
// zero when the stick has no background.
Vector2 RingCentre(const Drag_JoyStick& stick) {
    const RectTransform* bg = stick.background.Get();
    return bg ? bg->GetScreenRect().Center() : Vector2(0);
}
}  // namespace

DragControlParts BuildDragControl(Entity& parent) {
    DragControlParts parts;
    Entity& root = parent.CreateChild("Drag Control");
    Fill(root);
    parts.root = &root;

    Entity& area = root.CreateChild("Drag Joystick");
    Place(area, kCorner, kCentreFromCorner, Vector2(kRing * 1.1f), kMiddle);
    // Fully transparent, yet it takes pointer hits, over an area a tenth wider than the ring.
    AddImage(area, nullptr, Color(0, 0, 0, 0), true);
    Entity& background = area.CreateChild("Background");
    RectTransform& bg = Place(background, kMiddle, Vector2(0), Vector2(kRing), kMiddle);
    const int ring = int(kRing), knob = int(kKnob);
    AddImage(background, ShapeSprite(Shape::Flat, ring, ring, ring / 2), kPlate);
    Entity& rim = background.CreateChild("Rim");
    Fill(rim);
    AddImage(rim, ShapeSprite(Shape::Card, ring, ring, ring / 2), kRim);
    Entity& word = background.CreateChild("Word");
    Place(word, kMiddle, Vector2(0, -kRing * 0.34f), Vector2(kRing, 40), kMiddle);
    LabelStyle style;
    style.size = 30;
    AddLabel(word, "Label", "DRAG", style);
    Entity& handle = background.CreateChild("Handle");
    RectTransform& h = Place(handle, kMiddle, Vector2(0), Vector2(kKnob), kMiddle);
    AddImage(handle, ShapeSprite(Shape::Button, knob, knob, knob / 2), Color(1, 1, 1, 0.85f));

    Drag_JoyStick& stick = area.AddComponent<Drag_JoyStick>();
    stick.background = Ref<RectTransform>(bg);
    stick.handle = Ref<RectTransform>(h);
    stick.SetDeadZone(0.05f);
    parts.joystick = &area;
    parts.stick = &stick;
    area.SetActive(false);  // the drag tool shows it while something is in reach

    // Sits on the root, not on the joystick's area, so it keeps running while the area is hidden
    // and can still deliver the release.
    DragActionHold& hold = root.AddComponent<DragActionHold>();
    hold.action = "Player/Drag";
    hold.lookAction = "Player/Look";
    hold.joystick = Ref<Drag_JoyStick>(stick);
    return parts;
}

// Looks at the action's state, not at the moment it was pressed, so an action already held grabs
// as soon as the joystick appears. Release comes before the check for a missing stick, so holding_
// is cleared even when the stick is gone.
void DragActionHold::Update() {
    Drag_JoyStick* stick = joystick.Get();
    const InputAction* a = Input::Actions().FindAction(action);
    const bool held = a && a->IsPressed();
    if (!held) {
        Release();
        return;
    }
    if (!stick) return;
    if (!holding_) {
        // A hidden joystick has nothing in reach to grab, as under a finger.
        if (!stick->GetEntity().ActiveInHierarchy()) return;
        // The press lands on the ring's centre, which is no pull at all; pulling starts on the
        // next frame.
        holding_ = true;
        stick->OnPointerDown(HoldPointer(RingCentre(*stick)));
        return;
    }
    const InputAction* look = Input::Actions().FindAction(lookAction);
    // A look input of 0.75 gives a pull of 0.5, which on a ring 240 pixels across is 60 pixels
    // from its centre. An input of 3 gives 2 and is cut back to 1, the ring's edge.
    Vector2 pull = look ? look->ReadVector2() * kPullPerLook : Vector2(0);
    // Kept inside the ring: the ring stays where it is instead of following the pull.
    if (glm::length(pull) > 1.f) pull = math::Normalized(pull);
    const RectTransform* bg = stick->background.Get();
    if (!bg) return;
    const Vector2 radius = bg->GetScreenRect().size * 0.5f;
    stick->OnDrag(HoldPointer(RingCentre(*stick) + pull * radius));
}

void DragActionHold::OnDisable() {
    Release();
}

// Called on every frame without the action and again on disable; clearing the flag first makes the
// repeated calls do nothing.
void DragActionHold::Release() {
    if (!holding_) return;
    holding_ = false;
    if (Drag_JoyStick* stick = joystick.Get()) stick->OnPointerUp(HoldPointer(RingCentre(*stick)));
}

}  // namespace content::ui
