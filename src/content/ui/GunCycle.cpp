/*
 * Turns the wheel and next-mode input actions into gun changes. Awake subscribes to both, and the
 * handlers ignore input while the component is disabled or its entity inactive. A wheel step goes
 * through NextWeapon, which picks an index range by the current mode, lets Step wrap within it and
 * hands the result to the controller.
 */
#include "content/ui/GunCycle.h"

#include <algorithm>

#include "content/ui/ActionPress.h"
#include "content/ui/GunModeBar.h"
#include "content/ui/KeyShortcut.h"
#include "frontline/Character.h"
#include "frontline/Inventory.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "tools/Player_Gun_Controller.h"

namespace content::ui {

using namespace platform;
using Solvane::Frontline::Character;
using Solvane::Frontline::Inventory;

void GunCycle::Awake() {
    const Ref<Object> owner(this);
    PlayerAction(kWeaponNextAction, InputActionType::Vector2)
        .performed.Add([this](const InputActionContext& c) { OnWheel(c); }, owner);
    PlayerAction(kNextGunModeAction, InputActionType::Button)
        .performed.Add(
            [this](const InputActionContext&) {
                if (Enabled() && GetEntity().ActiveInHierarchy()) NextMode();
            },
            owner);
}

std::int32_t GunCycle::Step(std::int32_t current, std::int32_t first, std::int32_t last,
                            bool back) {
    if (last < first) return -1;
    if (current < first || current > last) return back ? last : first;
    if (back) return current == first ? last : current - 1;
    return current == last ? first : current + 1;
}

void GunCycle::NextWeapon(bool back) {
    // A time scale of zero means the game is paused.
    if (!controller || Time::TimeScale() == 0) return;
    if (Character::ins && !Character::ins->IsCursorLocked()) return;
    const auto count = Inventory::ins ? std::int32_t(Inventory::ins->weapons.size()) : 0;
    switch (controller->state_Gun) {
        case State_Gun::defaultGun: {
            // With 12 weapons the range is 1 to min(18, 11) = 11, so a step on from 11 wraps to 1.
            // Without an inventory the end is -1, Step returns -1 and the gun stays.
            const std::int32_t next =
                Step(controller->id, kFirstWeapon, std::min(kLastWeapon, count - 1), back);
            if (next >= 0) controller->InitIndex(next);
            return;
        }
        case State_Gun::toolGun: {
            const std::int32_t next =
                Step(controller->id_tool, kFirstTool, std::min(kLastTool, count - 1), back);
            if (next >= 0) controller->InitIndexTool(next);
            return;
        }
        case State_Gun::spawnGun:
            return;
    }
}

void GunCycle::NextMode() {
    if (!controller || modeButtons.empty()) return;
    // With three buttons, mode 2 is followed by (2 + 1) % 3 = 0.
    const std::size_t next = (std::size_t(controller->state_Gun) + 1) % modeButtons.size();
    Button* button = modeButtons[next].Get();
    // Pressing the button runs the same listeners as a tap, so panels and controller change
    // together.
    if (button && KeyShortcut::Reachable(*button)) button->Press();
}

void GunCycle::OnWheel(const InputActionContext& context) {
    if (!Enabled() || !GetEntity().ActiveInHierarchy()) return;
    // Wheel down (and a negative key binding) steps back, as the inventory's own input does.
    NextWeapon(context.ReadVector2().y < 0);
}

}  // namespace content::ui
