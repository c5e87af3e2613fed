#pragma once
// How each NPC kind looks: the proportions, colours and gear of the soldiers and allies (figures
// of primitives on one shared skeleton, so one set of clips moves them all) and the face, tint
// and chase sound of the nextbots. Enemy soldiers are cut from boxes; allies are rounded
// (capsules and spheres) and carry a halo with a chevron above the head, so the two sides read
// apart by shape even without their colours.
#include <string_view>

#include "platform/core/Math.h"

namespace content::templates {

/// What a soldier or ally wears on its head.
enum class HeadGear { Helmet, Visor, Horns, Crest, Hood, Beret };
/// What it swings in its right hand.
enum class Weapon { Knife, Club, Hammer, Sword, Mace, Staff };

/// A humanoid kind's figure. Sizes are factors of the standard figure (1.9 m tall).
struct SoldierLook {
    platform::Color uniform;           ///< torso
    platform::Color limbs;             ///< sleeves and trousers
    platform::Color skin;              ///< head and hands
    platform::Color gear;              ///< head gear, boots, weapon grip
    platform::Color accent;            ///< pads, belt, emblem, blade
    platform::Vector3 scale{1, 1, 1};  ///< whole figure (width, height, depth)
    float bulk = 1;                    ///< torso width and depth beyond the scale
    HeadGear head = HeadGear::Helmet;
    Weapon weapon = Weapon::Knife;
    bool shoulderPads = false;
    bool backpack = false;
};

/// A nextbot's painted face.
enum class FaceStyle { Grin, Scream, Cyclops, Stitched };

/// A nextbot kind: a flat face that always turns to the camera.
struct NextbotLook {
    FaceStyle face = FaceStyle::Grin;
    platform::Color skin;    ///< face disc
    platform::Color detail;  ///< eyes, mouth lines
    platform::Color glow;    ///< rim and inner mouth
    float size = 2.2f;       ///< metres across the picture
    int chaseVariation = 1;  ///< which "nextbot_chase_<n>" clip it loops (1-based)
    float chasePitch = 1;    ///< pitch of that loop, so two kinds never sound the same
};

}  // namespace content::templates
