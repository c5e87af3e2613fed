/*
 * Builds the ship's flight controls and the separate boarding button, both left hidden for other
 * code to show. Each round button is tied to a named input action that it holds while pressed, and
 * the look panel feeds the player's look action, so flight code can read actions instead of
 * widgets.
 */
#include "content/ui/ShipControls.h"

#include "content/ui/ActionHold.h"
#include "content/ui/LookPanelFeed.h"
#include "content/ui/TouchControls.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "controls/CameraInputHandle.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventTrigger.h"

namespace content::ui {

using namespace platform;

namespace {
const Color kAction(0.12f, 0.14f, 0.2f, 0.5f);
const Vector2 kCorner(1, 0);
}  // namespace

ShipControlsParts BuildShipControls(Entity& layer) {
    ShipControlsParts parts;
    Entity& root = layer.CreateChild("Ship Controls");
    Fill(root);
    // Siblings are drawn in order, so first place puts the ship's controls beneath everything the
    // layer already has.
    root.GetTransform().SetAsFirstSibling();
    parts.root = &root;

    // The look panel first: the buttons over it take their own touches.
    Entity& panel = root.CreateChild("Ship Look Panel");
    // Anchor and pivot are both the bottom right corner, so the panel grows 1060 left and 1080 up
    // from there.
    Place(panel, kCorner, Vector2(0, 0), Vector2(1060, 1080), kCorner);
    // Alpha 0 keeps the panel unseen; the image is there to receive touches.
    AddImage(panel, nullptr, Color(0, 0, 0, 0), true);
    parts.look = &panel.AddComponent<CameraInputHandle>();
    AddLookPanelFeed(*parts.look, "Player/Look");
    parts.joystick = &MovementJoystick(root, "Flight Joystick");

    // Made after the panel, so this button and those below lie over it and get the touch first.
    parts.fire =
        RoundControl(root, "Ship Fire Button", kCorner, Vector2(-380, 250), 230,
                     IconSprite(Icon::Bullet), "FIRE", Color(0.9f, 0.26f, 0.24f, 0.7f), 34);
    AddActionHold(*parts.fire, "Player/Fire");
    parts.rollLeft = RoundControl(root, "Roll Left Button", kCorner, Vector2(-620, 170), 150,
                                  IconSprite(Icon::Reload), "ROLL L", kAction, 24);
    AddActionHold(*parts.rollLeft, kRollLeftAction);
    parts.rollRight = RoundControl(root, "Roll Right Button", kCorner, Vector2(-150, 420), 150,
                                   IconSprite(Icon::Reload), "ROLL R", kAction, 24);
    AddActionHold(*parts.rollRight, kRollRightAction);
    parts.leave =
        RoundControl(root, "Leave Ship Button", Vector2(1, 1), Vector2(-330, -110), 140,
                     IconSprite(Icon::Close), "LEAVE", Color(0.85f, 0.5f, 0.15f, 0.75f), 24);
    AddActionHold(*parts.leave, kLeaveShipAction);
    // Hidden last, once the whole tree is built; showing the root brings back every control in one
    // call.
    root.SetActive(false);
    return parts;
}

EventTrigger& BuildBoardButton(Entity& layer) {
    EventTrigger* board =
        RoundControl(layer, "Board Ship Button", Vector2(0.5f, 0), Vector2(0, 330), 190,
                     IconSprite(Icon::Play), "BOARD", Color(0.2f, 0.65f, 0.95f, 0.8f), 30);
    AddActionHold(*board, kBoardShipAction);
    // It hangs on the layer itself, not on the ship's root, so it can show while the flight
    // controls are hidden.
    board->GetEntity().SetActive(false);
    return *board;
}

}  // namespace content::ui
