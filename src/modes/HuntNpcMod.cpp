/*
 * Steers the player's nextbot and scores its kills. Update matches the chase sound to the music
 * switch and turns the face, while OnTriggerEnter filters each touch before it kills, asks for a
 * replacement and counts. One index picks both face and sound, so sprites and audioClips must keep
 * the same order.
 */
#include "modes/HuntNpcMod.h"

#include <array>
#include <string>

#include "audio/SFXManager.h"
#include "core/vocabulary/Enums.h"
#include "modes/ManagerHunt.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Text.h"

namespace {
// A touch deals far more than any NPC's health: it always kills.
constexpr float kTouchDamage = 1000;

// An analytics event sent when the kill count equals kills exactly.
struct Milestone {
    std::int32_t kills;
    const char* event;
};
constexpr std::array<Milestone, 5> kMilestones = {{{5, "HUNT_KILL_5"},
                                                   {10, "HUNT_KILL_10"},
                                                   {15, "HUNT_KILL_15"},
                                                   {20, "HUNT_KILL_20"},
                                                   {30, "HUNT_KILL_30"}}};
}  // namespace

void HuntNpcMod::Start() {
    if (sprites.empty()) return;
    index_nextbot = platform::Random::Range(0, int(sprites.size()));
    if (spriteRenderer) spriteRenderer->sprite = sprites[std::size_t(index_nextbot)];
    ShowCount();
    SetClip(index_nextbot);
}

void HuntNpcMod::Update() {
    if (audioSource) {
        // Without an SFXManager the music counts as on.
        const bool music = !SFXManager::ins || SFXManager::ins->isMusic;
        if (!music)
            audioSource->Pause();
        else if (!audioSource->IsPlaying())
            audioSource->Play();
    }
    if (!joystick || !nextbox_rot) return;
    const float h = joystick->Horizontal(), v = joystick->Vertical();
    // A centred stick has no direction to look in, so the face keeps its last heading.
    if (h == 0 && v == 0) return;
    const platform::Quaternion towards = platform::math::LookRotation({h, 0, v});
    // Eases in by a share of the remaining turn: at speed 8 and a 0.02 s frame the share is 0.16,
    // so 90 degrees left shrinks by about 14.
    nextbox_rot->SetLocalRotation(platform::math::Slerp(
        nextbox_rot->LocalRotation(), towards, rotationSpeed * platform::Time::DeltaTime()));
}

void HuntNpcMod::OnTriggerEnter(platform::Collider& other) {
    platform::Entity& body = other.GetEntity();
    if (!IsInLayerMask(body, layerNpc)) return;
    // The touched entity must be a direct child of the container; a collider deeper in an NPC does
    // not count.
    if (!IsParentGame(body.GetTransform().Parent())) return;
    auto* npc = body.GetComponent<NPC_Charater_Control>();
    // A dead body can still be touched, and must not be counted twice.
    if (!npc || npc->stateNPC == StateNPC::die) return;
    // The other nextbots share the enemies' layer and container; only enemies are prey.
    if (npc->titleNpc != TitleNpc::enemy) return;
    npc->HitHealth(kTouchDamage, true);
    if (ManagerHunt::ins) ManagerHunt::ins->InitNpc();
    kill += 1;
    ShowCount();
    CheckKillEvents();
}

void HuntNpcMod::InitNextBox(int index) {
    if (index < 0 || std::size_t(index) >= sprites.size()) return;
    if (spriteRenderer) spriteRenderer->sprite = sprites[std::size_t(index)];
    ShowCount();
    SetClip(index);
    // Hunt_Popup_Ads restores the clip from this index when it is disabled, so it has to be
    // current before the popup closes.
    index_nextbot = index;
}

void HuntNpcMod::CheckKillEvents() {
    // The count rises by one per kill, so equality sends each event once: 5 sends one, 6 sends
    // none.
    for (const Milestone& m : kMilestones)
        if (kill == m.kills) platform::sdk::Analytics::LogEvent(m.event);
}

bool HuntNpcMod::IsParentGame(const platform::Transform* _posParent) const {
    // The null tests keep an NPC without a parent from matching an unset parentNpc.
    return _posParent && parentNpc && _posParent == parentNpc.Get();
}

bool HuntNpcMod::IsInLayerMask(const platform::Entity& obj, std::uint32_t mask) {
    // Layer 9 tests bit 0x200 of the mask.
    return (mask & (1u << unsigned(obj.Layer()))) != 0;
}

void HuntNpcMod::SetClip(int index) {
    // If there is no clip for this face, the previous one stays.
    if (!audioSource || index < 0 || std::size_t(index) >= audioClips.size()) return;
    audioSource->SetClip(audioClips[std::size_t(index)]);
}

void HuntNpcMod::ShowCount() {
    if (text) text->SetText("KILL " + std::to_string(kill));
}
