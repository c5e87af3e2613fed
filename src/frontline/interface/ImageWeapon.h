#pragma once
// The picture of the weapon in hand: its body, and over it the picture of each attachment it
// carries (scope, magazine, laser, grip, muzzle). An attachment that is missing, or has no
// picture, leaves its image hidden; so does the weapon's built-in sight when it is the scope in
// use, since the body already shows it.
#include <memory>
#include <vector>

#include "frontline/interface/Element.h"
#include "platform/core/Math.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace Solvane::Frontline {
class WeaponAttachmentManagerBehaviour;
}

namespace Solvane::Frontline::Interface {

class ImageWeapon : public Element {
  public:
    platform::Color imageColor = platform::Color::White();  ///< tint of every image here
    platform::Ref<platform::Image> imageWeaponBody;
    platform::Ref<platform::Image> imageWeaponGrip;
    platform::Ref<platform::Image> imageWeaponLaser;
    platform::Ref<platform::Image> imageWeaponMuzzle;
    platform::Ref<platform::Image> imageWeaponMagazine;
    platform::Ref<platform::Image> imageWeaponScope;
    platform::Ref<platform::Image> imageWeaponScopeDefault;
    /// The attachments of the weapon in hand, refreshed each tick.
    platform::Ref<WeaponAttachmentManagerBehaviour> attachmentManagerBehaviour;

    /// Shows sprite on image: the image is enabled when the sprite exists and forceHide is
    /// false, disabled otherwise. No image, nothing.
    static void AssignSprite(platform::Image* image, std::shared_ptr<platform::Sprite> sprite,
                             bool forceHide);

    void Awake() override;

  protected:
    void Tick() override;

  private:
    std::vector<platform::Ref<platform::Image>> ownImages_;  ///< the images on this entity
};

}  // namespace Solvane::Frontline::Interface
