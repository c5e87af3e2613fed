/*
 * Raises the tutorial's step at the player's first entry and has the holder bring the pickup back.
 */
#include "modes/PointCheckTutorial.h"

#include "core/vocabulary/Layers.h"
#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "modes/Game_Tutorial_Manager.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponHolderManager.h"

void PointCheckTutorial::OnTriggerEnter(platform::Collider& other) {
    // Only a player's entry raises index, so other bodies passing through do not use up the point.
    if (index > 0) return;
    if (other.GetEntity().Layer() != GameLayer::player) return;
    Game_Tutorial_Manager* manager =
        managerTutorial ? managerTutorial.Get() : Game_Tutorial_Manager::ins.Get();
    // With _index already at 4 from the weapon point, the jetpack point's step 3 is dropped
    // together with its event.
    const auto advance = [manager](std::int32_t step, const char* event) {
        // A point reached out of order (the weapon before the jetpack) never takes the
        // tutorial back.
        if (!manager || manager->_index >= step) return;
        manager->InitStep(step);
        manager->LogEvent(event);
    };
    // A point with both holders set acts as the jetpack point alone.
    if (jeckpackHolder) {
        if (jeckpackBox) {
            jeckpackHolder->Delay_InitBox(jeckpackBox);
            jeckpackBox->SetEnabled(false);
        }
        advance(3, "TUTORIAL_COMPLETE_3");
    } else if (weaponHolder) {
        if (weaponBox) {
            weaponHolder->Delay_InitBox(weaponBox);
            weaponBox->SetEnabled(true);
        }
        advance(4, "TUTORIAL_COMPLETE_4");
    }
    ++index;
}
