// The weapon picture: the body of the weapon in hand and each attachment it carries, an image
// hidden for a missing attachment or picture, and the scope's hidden while it is the built-in
// sight.
#include <gtest/gtest.h>

#include "HudKit.h"
#include "frontline/interface/ImageWeapon.h"
#include "platform/ui/Image.h"

namespace {

using namespace hud_test;
using platform::Image;
using platform::Ref;
using Solvane::Frontline::Interface::ImageWeapon;

// Checks the weapon picture at two levels: the static sprite assignment on a bare image, then the
// whole element after one tick over a player's weapon. Each case names a kit; the test equips the
// weapon to match, creates the element, ticks once and boils seven images down to names, compared
// as one value. Colours are checked separately, since they depend on which entity an image sits on
// and not on the kit.
TEST(AssignSprite, ShowsASpriteUnlessItIsForcedHidden) {
    const struct {
        bool sprite, forceHide, shown;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        Image image;
        // Starts in the opposite of the expected state, so a call that leaves the flag alone
        // fails: the forced-hidden case begins enabled and must end disabled.
        image.SetEnabled(!c.shown);
        auto sprite = c.sprite ? Picture("p") : nullptr;
        ImageWeapon::AssignSprite(&image, sprite, c.forceHide);
        // The sprite is assigned even when the image is forced hidden; only the enabled flag
        // differs between the first two cases.
        EXPECT_EQ(image.sprite, sprite);
        EXPECT_EQ(image.Enabled(), c.shown) << c.sprite << c.forceHide;
    }
    ImageWeapon::AssignSprite(nullptr, Picture("p"), false);  // no image: nothing happens
}

// What each image shows after a tick: the sprite's name, or "-" while it is hidden.
struct Shown {
    // The case table and the test fill these by position, and all are strings, so a changed order
    // here still compiles but compares the wrong images. Change all three together.
    std::string body, scopeDefault, scope, magazine, laser, grip, muzzle;
    bool operator==(const Shown&) const = default;
};

// Lets a failed comparison print each image by name, so the one that differs can be read straight
// from the message.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "body " << s.body << ", sight " << s.scopeDefault << ", scope " << s.scope
              << ", magazine " << s.magazine << ", laser " << s.laser << ", grip " << s.grip
              << ", muzzle " << s.muzzle;
}

// The last two kits both leave the weapon without attachments; noWeapon also takes it out of the
// hand.
enum class Kit { attachments, builtInSightOnly, noManager, noWeapon };

struct PictureCase {
    const char* name;
    Kit kit;
    Shown expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class WeaponPicture : public HudFixture, public testing::WithParamInterface<PictureCase> {
  protected:
    // The picture on an entity of two images (both tinted), its six attachment images on
    // children.
    ImageWeapon& MakePicture() {
        // The callback runs before the element is added, so both images are already on the entity
        // when the element is created.
        ImageWeapon& p = MakeElement<ImageWeapon>("Picture", [this](platform::Entity& e) {
            body = &e.AddComponent<Image>();
            frame = &e.AddComponent<Image>();
        });
        Ref<Image>* slots[] = {&p.imageWeaponScopeDefault, &p.imageWeaponScope,
                               &p.imageWeaponMagazine,     &p.imageWeaponLaser,
                               &p.imageWeaponGrip,         &p.imageWeaponMuzzle};
        for (Ref<Image>* slot : slots) {
            Image& image = p.GetEntity().CreateChild("Slot").AddComponent<Image>();
            // An enabled image that the element fails to update would read "stale" in the result,
            // not pass for a hidden one.
            image.sprite = Picture("stale");
            *slot = image;
        }
        // Only the first of the two images becomes a slot. The other is referenced by no field, so
        // it can get its colour only as an image on the same entity.
        p.imageWeaponBody = body;
        // Set after the element exists, so the colour found on the images later must have been
        // applied in a frame that followed.
        p.imageColor = platform::Color(1, 0.8f, 0.2f, 0.9f);
        return p;
    }

    // A built-in sight, a scope of its own (when ownScope), a magazine without a picture, a
    // grip and a muzzle; no laser.
    void Attach(PictureWeapon& weapon, bool ownScope) {
        using namespace Solvane::Frontline;
        platform::Entity& w = weapon.GetEntity();
        auto& a = w.AddComponent<HudAttachments>();
        auto& sight = w.CreateChild("Sight").AddComponent<Scope>();
        sight.sprite = Picture("sight");
        a.scopeDefault = sight;
        // The same object as both default and equipped scope is what stands for the built-in sight
        // in use: its own image shows "sight" and the scope image must be hidden. A separate scope
        // replaces this reference below.
        a.scope = sight;
        if (ownScope) {
            auto& scope = w.CreateChild("Scope").AddComponent<Scope>();
            scope.sprite = Picture("scope");
            a.scope = scope;
            // The magazine is there but its sprite is never set, while the laser's reference stays
            // empty. The two reach the same "-" by different routes: no picture, and no
            // attachment.
            a.magazine = w.CreateChild("Magazine").AddComponent<Magazine>();
            auto& grip = w.CreateChild("Grip").AddComponent<HudGrip>();
            grip.sprite = Picture("grip");
            a.grip = grip;
            auto& muzzle = w.CreateChild("Muzzle").AddComponent<Muzzle>();
            muzzle.sprite = Picture("muzzle");
            a.muzzle = muzzle;
        }
        // Without this assignment the weapon's manager is null, which is the noManager case.
        weapon.manager = a;
    }

    static std::string On(const Ref<Image>& image) {
        // An enabled image without a sprite also counts as hidden, so "-" covers both ways of
        // showing nothing.
        return image->Enabled() && image->sprite ? image->sprite->name : "-";
    }

    Image* body = nullptr;
    Image* frame = nullptr;
};

TEST_P(WeaponPicture, ShowsTheBodyAndEachAttachmentThatHasAPicture) {
    const PictureCase& c = GetParam();
    MakePlayer();
    PictureWeapon& weapon = *player.weapons[0];
    weapon.body = Picture("rifle");
    if (c.kit == Kit::attachments || c.kit == Kit::builtInSightOnly)
        Attach(weapon, c.kit == Kit::attachments);
    // Index -1 puts nothing in hand. The weapon still has its "rifle" picture, so a "-" for the
    // body shows that the picture follows the hand and not the inventory.
    if (c.kit == Kit::noWeapon) player.inventory->equipped = -1;
    ImageWeapon& picture = MakePicture();

    Tick();
    const Shown shown{On(picture.imageWeaponBody),  On(picture.imageWeaponScopeDefault),
                      On(picture.imageWeaponScope), On(picture.imageWeaponMagazine),
                      On(picture.imageWeaponLaser), On(picture.imageWeaponGrip),
                      On(picture.imageWeaponMuzzle)};
    EXPECT_EQ(shown, c.expected);
    // In the two kits without attachments the weapon's manager is empty, so this expects the
    // element to hold null as well.
    EXPECT_EQ(picture.attachmentManagerBehaviour.Get(), weapon.manager.Get());
    // Every image on the picture's own entity takes its colour, the others keep theirs.
    EXPECT_EQ(body->color, picture.imageColor);
    EXPECT_EQ(frame->color, picture.imageColor);
    EXPECT_EQ(picture.imageWeaponGrip->color, platform::Color::White());
}

INSTANTIATE_TEST_SUITE_P(
    Kits, WeaponPicture,
    testing::Values(PictureCase{"a_scope_a_magazine_without_picture_a_grip_and_a_muzzle",
                                Kit::attachments,
                                {"rifle", "sight", "scope", "-", "-", "grip", "muzzle"}},
                    PictureCase{"the_built_in_sight_hides_the_scope_image",
                                Kit::builtInSightOnly,
                                {"rifle", "sight", "-", "-", "-", "-", "-"}},
                    PictureCase{"no_attachment_manager_hides_every_attachment",
                                Kit::noManager,
                                {"rifle", "-", "-", "-", "-", "-", "-"}},
                    PictureCase{"nothing_in_hand_hides_everything",
                                Kit::noWeapon,
                                {"-", "-", "-", "-", "-", "-", "-"}}),
    CaseName<PictureCase>);

}  // namespace
