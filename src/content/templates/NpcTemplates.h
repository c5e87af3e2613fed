#pragma once
// The NPC templates. A soldier or ally is a figure of primitives on the standard skeleton under
// "Body" (the animated body); a nextbot is its face picture under "Body/Face", which turns to
// the camera. Every template has on its root the pieces the NPC controller drives: a navigation
// agent (off until the NPC moves), a kinematic rigid body, the body capsule, a revive collider
// that stays off until the NPC is a corpse, an audio source and the animator; above the head a
// health bar ("HealthBar" with its "Fill"). Enemy and nextbot bodies are on layer 7, allies on
// layer 11; an ally has its team mark above its head ("TeamMark") and the trigger of its melee
// hit in its right hand ("Melee"). The root carries the kind's `NPC_Charater_Control` and
// `NPC_Attack`, wired to those parts, and the tool-gun effects (`Npc_Tool_Control`, with the
// `ReSurection` hook) whose infection visual, crackling arcs around the body under
// "Electricity", stays hidden until the NPC changes sides; a kind with a ragdoll has its
// jointed body under "Ragdoll", hidden until the NPC is dragged.
#include <memory>
#include <string>

#include "content/templates/NpcLooks.h"
#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Template.h"

namespace platform {
class Assets;
}

namespace content::templates {

/// Names of the parts found by name.
inline constexpr const char* kNpcBody = "Body";
inline constexpr const char* kNpcHealthBar = "HealthBar";
inline constexpr const char* kNpcHealthFill = "HealthBar/Fill";
inline constexpr const char* kNpcTeamMark = "Body/Hips/Spine/Head/TeamMark";
inline constexpr const char* kNpcMelee = "Body/Hips/Spine/RightArm/Elbow/Melee";
inline constexpr const char* kNpcFace = "Body/Face/Sprite";
inline constexpr const char* kNpcRagdoll = "Ragdoll";
inline constexpr const char* kNpcElectricity = "Electricity";

/// What the controller of every kind reads from its template.
struct NpcTuning {
    StateRagdoll stateRagdoll = StateRagdoll::notragdoll;
    /// The kind's record; the template holds it weakly, since the record holds the template.
    std::weak_ptr<const Character_Data> record;
    int attackSound = 1;  ///< which "npc_attack_<n>" (allies: "ally_attack_<n>") it plays
};

/// Height of the standard figure, metres, before its look's scale.
inline constexpr float kFigureHeight = 1.9f;

/// The builder of a soldier (side enemy) or ally (side alliance) template. Materials, sprites
/// and the controller are made once, here, and shared by every clone.
platform::Template::Builder SoldierBuilder(platform::Assets& assets, const std::string& kind,
                                           const SoldierLook& look, TitleNpc side,
                                           const NpcTuning& tuning);
/// The builder of a nextbot template.
platform::Template::Builder NextbotBuilder(platform::Assets& assets, const std::string& kind,
                                           const NextbotLook& look, const NpcTuning& tuning);

}  // namespace content::templates
