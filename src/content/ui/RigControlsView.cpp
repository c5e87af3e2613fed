/*
 * Compares the rig's control state with the last one shown each frame, and switches both button
 * sets just when it changes or on the first frame.
 */
#include "content/ui/RigControlsView.h"

#include "controls/Player.h"
#include "platform/core/Entity.h"

namespace content::ui {

void RigControlsView::Update() {
    const Player* rig = player.Get();
    if (!rig) return;
    const int now = rig->controlState == ControlState::DroneControl ? 1 : 0;
    if (now == shown_) return;
    shown_ = now;
    for (const auto& e : onFoot)
        if (e) e->SetActive(now == 0);
    for (const auto& e : flying)
        if (e) e->SetActive(now == 1);
}

}  // namespace content::ui
