#include "content/ui/TouchControls.h"

#include <memory>
#include <string>

#include "content/ui/ReleaseOnHide.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

namespace {

constexpr Color kPlate{0.08f, 0.1f, 0.16f, 0.45f};
// The fire control of the guns and of the tool gun, from the bottom-right corner.
const Vector2 kFireCentre{-380, 250};
constexpr float kFireDiameter = 230;
constexpr Color kRing{1, 1, 1, 0.55f};
const Vector2 kCentre{0.5f, 0.5f};

}  // namespace

EventTrigger* RoundControl(Entity& parent, const std::string& name, Vector2 anchor, Vector2 centre,
                           float diameter, std::shared_ptr<Sprite> icon, const std::string& label,
                           Color color, float fontSize) {
    Entity& e = parent.CreateChild(name);
    Place(e, anchor, centre, Vector2(diameter), kCentre);
    const int d = int(diameter);
    AddImage(e, ShapeSprite(Shape::Flat, d, d, d / 2), color, true);
    Entity& rim = e.CreateChild("Rim");
    Fill(rim);
    AddImage(rim, ShapeSprite(Shape::Card, d, d, d / 2), Color(1, 1, 1, 0.35f));
    // The icon in the upper part, a small word under it.
    Entity& symbol = e.CreateChild("Icon");
    Place(symbol, kCentre, Vector2(0, diameter * 0.1f), Vector2(diameter * 0.46f), kCentre);
    AddImage(symbol, std::move(icon), Color(1, 1, 1, 0.95f));
    Entity& word = e.CreateChild("Word");
    Place(word, kCentre, Vector2(0, -diameter * 0.27f), Vector2(diameter, fontSize * 1.2f),
          kCentre);
    LabelStyle style;
    style.size = fontSize;
    AddLabel(word, "Label", label, style);
    EventTrigger& trigger = e.AddComponent<EventTrigger>();
    // Hidden under a finger (a mode change, the death view, boarding), it still lets go.
    AddReleaseOnHide(trigger);
    return &trigger;
}

FixedJoystick& MovementJoystick(Entity& root, const std::string& name) {
    // The touch area is the lower left of the screen; the ring sits at its usual place.
    Entity& area = root.CreateChild(name);
    Place(area, Vector2(0, 0), Vector2(0, 0), Vector2(760, 620));
    Image& catcher = AddImage(area, nullptr, Color(0, 0, 0, 0), true);
    (void)catcher;
    Entity& background = area.CreateChild("Background");
    RectTransform& bg = Place(background, Vector2(0, 0), Vector2(300, 270), Vector2(300), kCentre);
    AddImage(background, ShapeSprite(Shape::Flat, 300, 300, 150), kPlate);
    Entity& ring = background.CreateChild("Ring");
    Fill(ring);
    AddImage(ring, ShapeSprite(Shape::Card, 300, 300, 150), kRing);
    Entity& handle = background.CreateChild("Handle");
    RectTransform& knob = Place(handle, kCentre, Vector2(0), Vector2(130), kCentre);
    AddImage(handle, ShapeSprite(Shape::Button, 130, 130, 65), Color(1, 1, 1, 0.85f));

    FixedJoystick& joystick = area.AddComponent<FixedJoystick>();
    joystick.background = Ref<RectTransform>(bg);
    joystick.handle = Ref<RectTransform>(knob);
    joystick.SetDeadZone(0.08f);
    joystick.followInputAxes = true;  // the movement keys and a controller's stick
    return joystick;
}

namespace {

void BuildJoystick(Entity& root, TouchControlsParts& parts) {
    parts.joystick = &MovementJoystick(root, "Movement Joystick");
}

void BuildLookPanel(Entity& root, TouchControlsParts& parts) {
    Entity& panel = root.CreateChild("Look Panel");
    Place(panel, Vector2(1, 0), Vector2(0, 0), Vector2(1060, 1080), Vector2(1, 0));
    AddImage(panel, nullptr, Color(0, 0, 0, 0), true);
    parts.lookPanel = &panel;
}

void BuildButtons(Entity& root, TouchControlsParts& parts) {
    const Vector2 corner(1, 0);
    const Color action(0.12f, 0.14f, 0.2f, 0.5f);
    parts.jump = RoundControl(root, "Jump Button", corner, Vector2(-150, 150), 170,
                              IconSprite(Icon::Jump), "JUMP", action, 28);
    parts.crouch = RoundControl(root, "Crouch Button", corner, Vector2(-150, 350), 140,
                                IconSprite(Icon::Crouch), "CROUCH", action, 22);
    parts.jetpack = RoundControl(root, "Jetpack Button", corner, Vector2(-150, 540), 150,
                                 IconSprite(Icon::Jetpack), "JETPACK", action, 22);
    // The fuel left fills the button round its centre, under the rim and the label.
    Entity& fuel = parts.jetpack->GetEntity().CreateChild("Fuel");
    Fill(fuel);
    fuel.GetTransform().SetAsFirstSibling();
    Image& fill =
        AddImage(fuel, ShapeSprite(Shape::Flat, 150, 150, 75), Color(0.98f, 0.6f, 0.16f, 0.7f));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    parts.jetpackFuel = &fill;
}

// The controls of the guns and of the tool gun, each in its mode's panel. The tool gun fires
// from where the guns do, in its own colour.
void BuildGunControls(TouchControlsParts& parts) {
    const Vector2 corner(1, 0);
    const Color action(0.12f, 0.14f, 0.2f, 0.5f);
    Entity& guns = *parts.modes.gunPanel;
    parts.fire =
        RoundControl(guns, "Fire Button", corner, kFireCentre, kFireDiameter,
                     IconSprite(Icon::Bullet), "FIRE", Color(0.9f, 0.26f, 0.24f, 0.7f), 34);
    parts.reload = RoundControl(guns, "Reload Button", corner, Vector2(-600, 160), 130,
                                IconSprite(Icon::Reload), "RELOAD", action, 22);
    parts.aim = RoundControl(guns, "Aim Button", corner, Vector2(-560, 420), 140,
                             IconSprite(Icon::Aim), "AIM", action, 24);
    parts.grenade = RoundControl(guns, "Grenade Button", corner, Vector2(-370, 500), 120,
                                 GrenadeIcon(), "GRENADE", action, 20);
    parts.toolFire =
        RoundControl(*parts.modes.toolPanel, "Tool Fire Button", corner, kFireCentre, kFireDiameter,
                     ToolShotIcon(), "TOOL", Color(0.56f, 0.3f, 0.92f, 0.7f), 34);
}

}  // namespace

TouchControlsParts BuildTouchControls(Entity& layer) {
    TouchControlsParts parts;
    Entity& root = layer.CreateChild("Touch Controls");
    Fill(root);
    root.GetTransform().SetAsFirstSibling();
    parts.root = &root;
    parts.group = &root.AddComponent<CanvasGroup>();
    // The look panel first: the buttons over it take their own touches.
    BuildLookPanel(root, parts);
    BuildJoystick(root, parts);
    BuildButtons(root, parts);
    parts.modes = BuildGunModeBar(root, layer);
    BuildGunControls(parts);
    return parts;
}

void SetShown(TouchControlsParts& controls, bool shown) {
    controls.group->alpha = shown ? 1.f : 0.f;
    controls.group->interactable = shown;
    controls.group->blocksRaycasts = shown;
}

}  // namespace content::ui
