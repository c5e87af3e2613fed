/*
 * Lays the rig's buttons over the player's touch controls: it builds the shared set first,
 * switches its gun parts off, then adds the rig's own round buttons to the same root. The result
 * hands out plain pointers into the canvas, grouped into an on-foot and a flying set so that the
 * two can be swapped as a whole.
 */
#include "content/ui/RigControls.h"

#include "content/ui/BannerSafeArea.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

RigControlsParts BuildRigControls(Entity& canvas) {
    RigControlsParts parts;
    // Clear of the ad banner, as the maps' controls are.
    Entity& layer = canvas.CreateChild("Safe Area");
    layer.AddComponent<RectTransform>();
    layer.AddComponent<BannerSafeArea>();
    parts.base = BuildTouchControls(layer);
    TouchControlsParts& base = parts.base;
    // The rig carries no gun: its controls give their places to the rig's own.
    for (EventTrigger* gun : {base.fire, base.aim, base.reload, base.jetpack})
        gun->GetEntity().SetActive(false);
    for (Entity* guns :
         {base.modes.row, base.modes.gunPanel, base.modes.toolPanel, base.modes.spawnPanel})
        if (guns) guns->SetActive(false);

    Entity& root = *base.root;
    // The bottom right corner, so offsets run left and up: (-380, 250) lies 380 left of the edge
    // and 250 above the bottom.
    const Vector2 corner(1, 0);
    const Color action(0.12f, 0.14f, 0.2f, 0.5f);
    parts.sprint =
        RoundControl(root, "Sprint Button", corner, Vector2(-380, 250), 210,
                     IconSprite(Icon::Jetpack), "SPRINT", Color(0.98f, 0.6f, 0.16f, 0.7f), 32);
    parts.drone =
        RoundControl(root, "Drone Button", corner, Vector2(-150, 540), 150, IconSprite(Icon::Aim),
                     "DRONE", Color(0.22f, 0.52f, 0.92f, 0.7f), 22);
    parts.view = RoundControl(root, "View Button", corner, Vector2(-560, 420), 130,
                              IconSprite(Icon::Aim), "VIEW", action, 22);
    parts.climb = RoundControl(root, "Climb Button", corner, Vector2(-150, 150), 170,
                               IconSprite(Icon::Jump), "UP", action, 28);
    parts.descend = RoundControl(root, "Descend Button", corner, Vector2(-150, 350), 140,
                                 IconSprite(Icon::Crouch), "DOWN", action, 22);
    // Jump and crouch come from the shared controls and sprint from here; they must leave together
    // when the drone flies.
    parts.onFoot = {&base.jump->GetEntity(), &base.crouch->GetEntity(), &parts.sprint->GetEntity()};
    parts.flying = {&parts.climb->GetEntity(), &parts.descend->GetEntity()};
    // The start state is walking, so just the flying set needs hiding.
    for (Entity* e : parts.flying) e->SetActive(false);

    ButtonLook home;
    home.icon = Icon::Home;
    home.color = palette::kBlue;
    home.radius = 30;
    parts.home =
        MakeButton(layer, "Home Button", Vector2(0, 1), Vector2(40, -40), Vector2(120), home)
            .button;
    // Escape works as a second way to press the home button.
    AddKeyShortcut(*parts.home, KeyCode::Escape);
    return parts;
}

}  // namespace content::ui
