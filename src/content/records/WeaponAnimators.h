#pragma once
// The animator controller of a weapon model: what moves on the weapon itself while the arms
// play their states. A shot kicks the slide (or bolt, hammer, pump) back and lets it run home;
// "Slide Back" holds it back on an empty weapon; the reloads drop and seat the magazine in
// step with the arms; a cycled reload pushes one round per insert; a bolt cycle works the bolt.
// The model's moving parts are its children "Slide", "Magazine" and "Shell".
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class AnimatorController;
class Assets;
}  // namespace platform

namespace content::records {

/// Paths of the moving parts below a weapon model.
namespace weapon_path {
inline constexpr const char* kSlide = "Slide";
inline constexpr const char* kMagazine = "Magazine";
inline constexpr const char* kShell = "Shell";
}  // namespace weapon_path

/// How one weapon's parts move, in the model's metres and degrees.
struct WeaponMotion {
    float slideTravel = 0.03f;          ///< the slide's way back on a shot
    platform::Vector3 slideTurn{0};     ///< and its turn (a hammer cocks, a bolt lifts)
    platform::Vector3 magazineRest{0};  ///< the magazine's place at rest
    platform::Vector3 magazineOut{0, -0.4f, 0.05f};  ///< where a reload takes it, from rest
    platform::Vector3 shellRest{0};                  ///< the loading port a cycled round goes into
    bool bolt = false;                               ///< works its bolt after each shot
};

/// The weapon's controller "Weapon <name>", made once per engine and kept in assets.
std::shared_ptr<platform::AnimatorController> WeaponAnimator(platform::Assets& assets,
                                                             const std::string& name,
                                                             const WeaponMotion& motion);

}  // namespace content::records
