/*
 * Makes the row of gun mode buttons with its painted sprites and connects it to the game.
 * BuildGunModeBar creates the mode panels and the buttons; BindGunModeBar must follow, as it hands
 * them to the controller and UI_Change_Gun, shows the starting mode and adds the listeners. One
 * mode number indexes the labels, sprites, panels, buttons and actions alike, so all of them must
 * keep the same order.
 */
#include "content/ui/GunModeBar.h"

#include <string>

#include "content/ui/ActionPress.h"
#include "content/ui/GunCycle.h"
#include "content/ui/Painter.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/UI_Change_Gun.h"
#include "tools/UiButton_Gun_Ingame.h"

namespace content::ui {

using namespace platform;

namespace {

// The button's plate in pixels and canvas units; the icon sits in the square at its left.
constexpr int kPlateWidth = 220, kPlateHeight = 96;
constexpr float kRowY = -150;       // centre of the row below the top edge, canvas units
// Plates are 220 wide, so this leaves 20 between them.
constexpr float kRowSpacing = 240;  // between button centres

constexpr std::array<const char*, kGunModes> kLabels = {"SPAWN", "GUNS", "TOOLS"};
constexpr std::array<const char*, kGunModes> kSpriteNames = {"spawn", "gun", "tool"};

// Coordinates are plate pixels; the caller picks the colour, so one drawing serves both the on and
// the off plate.
void PaintModeIcon(Painter& p, int mode, Color c) {
    // In the 96 x 96 square at the plate's left.
    switch (mode) {
        case 0:  // a crate being placed, with a plus over it
            p.RoundedRect(16, 38, 44, 40, 5, c);
            p.Line(50, 18, 50, 42, 8, c);
            p.Line(38, 30, 62, 30, 8, c);
            p.Line(70, 62, 84, 62, 6, c);
            p.Line(77, 55, 77, 69, 6, c);
            break;
        case 1:  // a pistol
            p.RoundedRect(12, 28, 72, 18, 4, c);
            p.Polygon({{22, 44}, {44, 44}, {38, 80}, {16, 80}}, c);
            p.Ring(48, 52, 9, 4, c);
            break;
        default:  // a wand with a spark at its tip
            p.Line(20, 78, 62, 36, 10, c);
            p.Star(72, 26, 18, 7, c);
            break;
    }
}

}  // namespace

// The mode indexes kSpriteNames unchecked and must be below kGunModes. Mode and state both go into
// the name, so each picture has its own: mode 1 switched on is "ui/gun_mode/gun_on".
std::shared_ptr<Sprite> GunModeSprite(int mode, bool on) {
    const std::string name =
        std::string("ui/gun_mode/") + kSpriteNames[std::size_t(mode)] + (on ? "_on" : "_off");
    // Captures by value, so the painter does not depend on this call's arguments still existing.
    return PaintedSprite(name, [mode, on] {
        Painter p(kPlateWidth, kPlateHeight);
        const float w = float(kPlateWidth), h = float(kPlateHeight);
        if (on) {
            p.RoundedRectGradient(0, 0, w, h, 22, Color(1.f, 0.72f, 0.26f),
                                  Color(0.93f, 0.46f, 0.1f));
            p.RoundedRectOutline(0, 0, w, h, 22, 5, Color(1, 1, 1, 0.95f));
            PaintModeIcon(p, mode, Color::White());
        } else {
            p.RoundedRect(0, 0, w, h, 22, Color(0.08f, 0.1f, 0.16f, 0.6f));
            p.RoundedRectOutline(0, 0, w, h, 22, 3, Color(1, 1, 1, 0.3f));
            PaintModeIcon(p, mode, Color(1, 1, 1, 0.6f));
        }
        return p;
    });
}

std::shared_ptr<Sprite> GrenadeIcon() {
    return PaintedSprite("ui/icon/grenade", [] {
        Painter p(128, 128);
        const Color white = Color::White();
        p.Ellipse(60, 76, 34, 38, white);
        p.RoundedRect(48, 22, 26, 18, 4, white);
        p.Line(74, 30, 100, 52, 7, white);  // the lever
        p.Ring(84, 22, 10, 5, white);       // the pin's ring
        return p;
    });
}

std::shared_ptr<Sprite> ToolShotIcon() {
    return PaintedSprite("ui/icon/tool_shot", [] {
        Painter p(128, 128);
        p.Line(20, 108, 80, 48, 14, Color::White());
        p.Star(90, 38, 34, 13, Color::White());
        return p;
    });
}

GunModeBarParts BuildGunModeBar(Entity& controls, Entity& layer) {
    GunModeBarParts parts;
    // Each panel is stretched over the whole of controls. All are left active here; BindGunModeBar
    // decides which ones show.
    auto panel = [&controls](const char* name) {
        Entity& e = controls.CreateChild(name);
        Fill(e);
        return &e;
    };
    parts.spawnPanel = panel(kSpawnGunPanel);
    parts.gunPanel = panel(kGunPanel);
    parts.toolPanel = panel(kToolGunPanel);
    parts.dragUi = panel(kDragUi);

    Entity& row = layer.CreateChild("Gun Mode Bar");
    Fill(row);
    // An index only means something among siblings, so the row is moved directly above controls
    // only when both share the layer. Otherwise it stays the layer's last child.
    if (controls.GetTransform().Parent() == &layer.GetTransform())
        row.GetTransform().SetSiblingIndex(controls.GetTransform().GetSiblingIndex() + 1);
    parts.row = &row;
    for (int mode = 0; mode < kGunModes; ++mode) {
        ButtonLook look;
        look.label = kLabels[std::size_t(mode)];
        look.fontSize = 30;
        // Subtracting 1 centres the row on the middle mode: x is -240, 0 and 240.
        ButtonParts b = MakeButton(row, kGunModeButtons[std::size_t(mode)], Vector2(0.5f, 1),
                                   Vector2(float(mode - 1) * kRowSpacing, kRowY),
                                   Vector2(float(kPlateWidth), float(kPlateHeight)), look);
        // White leaves the painted plate's own colours untinted.
        b.background->color = Color::White();
        // The label sits right of the painted icon.
        RectTransform* text =
            b.label->GetTransform().Parent()->GetEntity().GetComponent<RectTransform>();
        // The text area loses 96 of the plate's 220 units and its centre moves right by 48, so it
        // covers 96 to 220 and clears the icon's square.
        text->sizeDelta = Vector2(-float(kPlateHeight), 0);
        text->anchoredPosition = Vector2(float(kPlateHeight) * 0.5f, 0);

        auto& mb = b.entity->AddComponent<UiButton_Gun_Ingame>();
        mb.image = Ref<Image>(*b.background);
        mb.onGun = GunModeSprite(mode, true);
        mb.offGun = GunModeSprite(mode, false);
        // Every button starts in its off look, as the starting mode is not known until the bar is
        // bound.
        mb.OffGun();
        parts.buttons[std::size_t(mode)] = b.button;
        parts.modeButtons[std::size_t(mode)] = &mb;
    }
    return parts;
}

// The controller's state_Gun must already hold the starting mode, since the panels and the buttons
// are set from it.
void BindGunModeBar(const GunModeBarParts& bar, Player_Gun_Controller& controller,
                    UI_Change_Gun& modes) {
    controller.ui_Spawn_Gun = Ref<Entity>(*bar.spawnPanel);
    controller.ui_Gun = Ref<Entity>(*bar.gunPanel);
    controller.ui_Tool_Gun = Ref<Entity>(*bar.toolPanel);
    controller.drag_ui = Ref<Entity>(*bar.dragUi);

    // The interface's panels are the modes' own: every caller of Change_Ui_Gun enters the mode
    // right after, and the mode settles which of them stay up.
    modes.ui_Guns = {Ref<Entity>(*bar.spawnPanel), Ref<Entity>(*bar.gunPanel),
                     Ref<Entity>(*bar.toolPanel)};
    const State_Gun start = controller.state_Gun;
    // Uses the state's number as an index, so ui_Guns must list the panels in the order of
    // State_Gun.
    modes.OnGun = modes.ui_Guns[std::size_t(start)];
    // Emptied first, so the list holds just this bar's buttons, in mode order.
    modes.ButtonGunList.clear();
    for (UiButton_Gun_Ingame* b : bar.modeButtons) modes.ButtonGunList.emplace_back(*b);
    // The scene opens on the starting mode's look; its weapon is the character's first.
    bar.spawnPanel->SetActive(start == State_Gun::spawnGun);
    // The drag layer belongs to the spawn mode and shows together with its panel.
    bar.dragUi->SetActive(start == State_Gun::spawnGun);
    bar.gunPanel->SetActive(start == State_Gun::defaultGun);
    bar.toolPanel->SetActive(start == State_Gun::toolGun);
    modes.UiIngameGun(std::int32_t(start));

    // The listeners copy these Refs and test them at each press, so they do not rely on the
    // reference parameters of this call.
    const Ref<Player_Gun_Controller> c(controller);
    const Ref<UI_Change_Gun> m(modes);
    for (int mode = 0; mode < kGunModes; ++mode) {
        Button& button = *bar.buttons[std::size_t(mode)];
        // The panels change first and the mode is entered second, so that the mode has the last
        // word on which panels stay up.
        button.onClick.AddListener([c, m, mode] {
            if (m) m->Change_Ui_Gun(mode);
            if (c) c->SwitchState(mode);
        });
        // The action presses the button itself, so a key takes the same path as a tap.
        AddActionPress(button, kGunModeActions[std::size_t(mode)]);
    }
    GunCycle& cycle = bar.row->AddComponent<GunCycle>();
    cycle.controller = c;
    // Filled in mode order, because NextMode finds the following button by the number of the
    // current state.
    for (Button* b : bar.buttons) cycle.modeButtons.emplace_back(*b);
}

}  // namespace content::ui
