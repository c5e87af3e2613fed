/*
 * Rebuilds the weapon's picture from scratch on each tick, so a changed weapon or attachment shows
 * at the next one. Tick follows a chain from the weapon to its attachment manager to each
 * attachment, and a null at any link passes down as a null sprite. AssignSprite turns that into a
 * disabled image, which is why empty hands hide every part without a case of their own.
 */
#include "frontline/interface/ImageWeapon.h"

#include "frontline/GripBehaviour.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/MuzzleBehaviour.h"
#include "frontline/ScopeBehaviour.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"

namespace Solvane::Frontline::Interface {

namespace {
// The attachment's picture, or none when the attachment is missing.
template <class Attachment>
std::shared_ptr<platform::Sprite> SpriteOf(Attachment* attachment) {
    return attachment ? attachment->GetSprite() : nullptr;
}
}  // namespace

void ImageWeapon::AssignSprite(platform::Image* image, std::shared_ptr<platform::Sprite> sprite,
                               bool forceHide) {
    if (!image) return;
    // This has to be worked out before the move below, which leaves the sprite pointer empty and
    // would make the test fail every time.
    const bool shown = sprite && !forceHide;
    image->sprite = std::move(sprite);
    image->SetEnabled(shown);
}

void ImageWeapon::Awake() {
    Element::Awake();
    // The images are gathered once here, so one added to the entity later does not get the tint.
    for (platform::Image* image : GetEntity().GetComponents<platform::Image>())
        ownImages_.emplace_back(image);
}

void ImageWeapon::Tick() {
    for (const auto& image : ownImages_)
        if (image) image->color = imageColor;

    WeaponBehaviour* weapon = equippedWeaponBehaviour.Get();
    // An image without a sprite would draw a plain block: with no picture, the body hides.
    AssignSprite(imageWeaponBody.Get(), weapon ? weapon->GetSpriteBody() : nullptr, false);
    // Taken anew on each tick because the manager belongs to the weapon, and the weapon in hand
    // may have changed.
    attachmentManagerBehaviour = weapon ? weapon->GetAttachmentManager() : nullptr;
    WeaponAttachmentManagerBehaviour* manager = attachmentManagerBehaviour.Get();

    ScopeBehaviour* scopeDefault = manager ? manager->GetEquippedScopeDefault() : nullptr;
    AssignSprite(imageWeaponScopeDefault.Get(), SpriteOf(scopeDefault), !scopeDefault);
    ScopeBehaviour* scope = manager ? manager->GetEquippedScope() : nullptr;
    // When both getters return the same scope, only the default scope's image may show it;
    // otherwise the sight would be drawn twice.
    AssignSprite(imageWeaponScope.Get(), SpriteOf(scope), !scope || scope == scopeDefault);
    MagazineBehaviour* magazine = manager ? manager->GetEquippedMagazine() : nullptr;
    AssignSprite(imageWeaponMagazine.Get(), SpriteOf(magazine), !magazine);
    LaserBehaviour* laser = manager ? manager->GetEquippedLaser() : nullptr;
    AssignSprite(imageWeaponLaser.Get(), SpriteOf(laser), !laser);
    GripBehaviour* grip = manager ? manager->GetEquippedGrip() : nullptr;
    AssignSprite(imageWeaponGrip.Get(), SpriteOf(grip), !grip);
    MuzzleBehaviour* muzzle = manager ? manager->GetEquippedMuzzle() : nullptr;
    AssignSprite(imageWeaponMuzzle.Get(), SpriteOf(muzzle), !muzzle);
}

}  // namespace Solvane::Frontline::Interface
