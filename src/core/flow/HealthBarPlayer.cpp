/*
 * Pushes the current health into whichever widgets are set, the fill as a fraction and the label
 * as text.
 */
#include "core/flow/HealthBarPlayer.h"

#include <sstream>

#include "core/flow/Player_Hp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void HealthBarPlayer::Init() {
    if (!player_hp) return;
    const float hp = player_hp->hp;
    // With 437.5 of 500 points left the fill is 0.875.
    if (image) image->SetFillAmount(hp / Player_Hp::kMaxHp);
    if (text) {
        // Plain decimal: "500", "437.5".
        std::ostringstream label;
        label << hp << "/" << Player_Hp::kMaxHp;
        text->SetText(label.str());
        for (const auto& copy : outline)
            if (copy) copy->SetText(label.str());
    }
}
