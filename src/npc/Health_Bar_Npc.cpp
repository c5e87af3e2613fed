/*
 * Turns the controller's health into the x scale of the fill and the visibility of frame and fill.
 * The controller pushes changes through IsHealth, while Update handles only the facing. health_Max
 * has to be read from the record before IsHealth runs, or the share comes out as 0.
 */
#include "npc/Health_Bar_Npc.h"

#include <algorithm>

#include "frontline/Character.h"
#include "modes/RunningMode.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kTurnEvery = 0.15f;  // seconds between two turns towards the player's yaw

float RecordHealth(const platform::Ref<NPC_Charater_Control>& control) {
    return control && control->character_Data ? control->character_Data->health : 0.f;
}
}  // namespace

void Health_Bar_Npc::Start() {
    health_Max = RecordHealth(control);
    if (Solvane::Frontline::Character::ins)
        player = &Solvane::Frontline::Character::ins->GetTransform();
}

void Health_Bar_Npc::OnEnable() {
    health_Max = RecordHealth(control);
    if (Mode::Hunt()) GetEntity().SetActive(false);
}

void Health_Bar_Npc::Update() {
    nextUpdate += platform::Time::DeltaTime();
    if (nextUpdate < kTurnEvery) return;
    nextUpdate = 0;
    // Only the yaw is taken, so the bar stays upright when the player's transform pitches or
    // rolls.
    if (player) GetTransform().SetEulerAngles({0, player->EulerAngles().y, 0});
}

void Health_Bar_Npc::IsHealth() {
    if (!control) return;
    const float health = control->health;
    // A record without health shows no share; a raised NPC may stand above its record's
    // health, and its fill stops at the frame.
    const float a = health_Max > 0 ? health / health_Max : 0.f;
    // The exact comparison holds because Init copies health from the same record that gives
    // health_Max, so an unhurt NPC divides to exactly 1; 50 of 200 gives 0.25 and shows the bar.
    ShowRenderers(a != 1.f);
    if (!sprite) return;
    if (health <= 0) {
        sprite->GetTransform().SetLocalScale({0, 1, 1});
        ShowRenderers(false);
    } else {
        sprite->GetTransform().SetLocalScale({std::min(a, 1.f), 1, 1});
    }
}

void Health_Bar_Npc::ShowRenderers(bool shown) {
    if (auto* frame = GetEntity().GetComponent<platform::SpriteRenderer>())
        frame->SetEnabled(shown);
    if (sprite) sprite->SetEnabled(shown);
}
