/*
 * Turns a player's actions into injected keys, mouse moves and touches, with frames run after them
 * so that the game reacts. The drag steps run plain frames; the ship steps run theirs through
 * Watch, which compares the state after each frame with the last one seen and journals the
 * differences. Grab leaves its key down, and LiftSwingAndThrow releases it.
 */
#include "ToyScenario.h"

#include <gtest/gtest.h>

#include "frontline/Character.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "tools/Drag_Object_Player.h"
#include "tools/Gun_Fire_Ship.h"
#include "tools/Star_Ship_Controller.h"

namespace scenarios {

using namespace platform;
using Solvane::Frontline::Character;

void ToyScenario::Mouse(float x, float y) {
    Input::InjectMouseMove(Vector2(-1), Vector2(x, y));
    Frames(1);
}

Drag_Object_Player* ToyScenario::DragTool() {
    return Drag_Object_Player::Ins.Get();
}

bool ToyScenario::Grab() {
    Input::InjectKey(KeyCode::Z, true);
    Frames(1);
    return DragTool() && DragTool()->isDrag;
}

Vector3 ToyScenario::LiftSwingAndThrow(Vector2 lift, Vector2 swing, int swings,
                                       const std::function<void()>& lifted) {
    for (int i = 0; i < 20; ++i) Mouse(lift.x, lift.y);
    RunFor(0.5f);
    if (lifted) lifted();
    for (int i = 0; i < swings; ++i) Mouse(swing.x, swing.y);
    // The release and one more swing step go into the same frame, so the throw happens in
    // mid-swing. The velocity is read before that frame runs, while the tool has not yet handled
    // the release.
    Input::InjectKey(KeyCode::Z, false);
    Input::InjectMouseMove(Vector2(-1), swing);
    const Vector3 carry = DragTool() ? DragTool()->carryVelocity : Vector3(0);
    Frames(1);
    return carry;
}

Star_Ship_Controller& ToyScenario::Ship() {
    auto* ship = Find("Star Ship").GetComponent<Star_Ship_Controller>();
    EXPECT_NE(ship, nullptr) << "no ship on the map";
    return *ship;
}

void ToyScenario::Watch(int frames) {
    Star_Ship_Controller& ship = Ship();
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        // Changes within one frame are journalled in the order of these notes, so boarding gives
        // "flying on" before "ship controls on".
        Note("board button", Shown("Board Ship Button"));
        Note("flying", ship.isFly);
        Note("ship controls", Shown("Ship Controls"));
        Note("on-foot controls", Shown("Touch Controls"));
        Note("character", Character::ins->GetEntity().ActiveSelf());
        if (watched) Note("enemy dead", watched->stateNPC == StateNPC::die);
    }
}

void ToyScenario::Note(const std::string& what, bool now) {
    // The first sight of a state only sets its baseline: a button hidden at first adds nothing,
    // then "board button on" once shown. seen_ outlives each Watch, so a change that lasts from
    // one call into the next is still journalled.
    auto [it, fresh] = seen_.try_emplace(what, now);
    if (fresh || it->second == now) return;
    it->second = now;
    journal.push_back(what + (now ? " on" : " off"));
}

void ToyScenario::HoldKey(KeyCode key, int frames) {
    Input::InjectKey(key, true);
    Watch(frames);
    Input::InjectKey(key, false);
    Watch(1);
}

void ToyScenario::ToTheDoor() {
    const Transform& hull = Ship().GetTransform();
    Character::ins->GetTransform().SetPosition(hull.Position() - hull.Right() * 3.5f +
                                               Vector3(0, -1.4f, 0));
    Watch(10);
}

void ToyScenario::Board() {
    ToTheDoor();
    HoldKey(KeyCode::Y, 2);
    ASSERT_TRUE(Ship().isFly) << "the boarding key did not board";
}

void ToyScenario::Leave() {
    HoldKey(KeyCode::X, 2);
    Watch(5);
}

void ToyScenario::AimShipAt(const Entity& target) {
    // The view on the point where the line from the muzzle through the chest meets the gun's
    // aim distance: the nose gun sits below the camera.
    Star_Ship_Controller& ship = Ship();
    const auto* gun = ship.GetEntity().GetComponentInChildren<Gun_Fire_Ship>();
    ASSERT_NE(gun, nullptr);
    const Vector3 muzzle = gun->first_pos_bullet->Position();
    const Vector3 chest = target.GetTransform().Position() + Vector3(0, 1.1f, 0);
    // With a chest 20 m away and a gun distance of 100 m, the aim point lies 100 m along that
    // line, beyond the chest. It is worked out once from the present positions, so a moving target
    // needs another call.
    const Vector3 aim = muzzle + math::Normalized(chest - muzzle) * gun->distance;
    ship.rot_transform->SetRotation(math::LookRotation(aim - ship.rot_transform->Position()));
}

void ToyScenario::HoldShipFire(int frames) {
    constexpr int kFinger = 5;
    const Vector2 fire =
        Find("Ship Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center();
    Input::InjectTouchBegin(kFinger, fire);
    Watch(frames);
    Input::InjectTouchEnd(kFinger, fire);
    Watch(5);
}

}  // namespace scenarios
