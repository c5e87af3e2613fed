// The weapon box as a map holds it: its parts wired to the box, and the weapon's picture shown
// at the same width whatever its pixels.
#include <gtest/gtest.h>

#include <memory>

#include "content/templates/WeaponBox.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponSpriteRotation.h"

namespace {

using namespace platform;

class WeaponBoxTest : public testing_support::EngineFixture {};

// A sprite with no texture, since only its measures matter: it is widthPixels / pixelsPerUnit
// units wide and a third as high.
std::shared_ptr<Sprite> Picture(float widthPixels, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->rect = Vector4(0, 0, widthPixels, widthPixels / 3);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

TEST_F(WeaponBoxTest, TheBoxStandsOnItsSpotWithItsPartsWired) {
    Scene& s = engine().ActiveScene();
    Entity& player = s.CreateEntity("Player");
    Switch_Gun_Box& box =
        content::templates::BuildWeaponBox(s, "Box", Vector3(3, 1, -2), &player.GetTransform());
    Entity& e = box.GetEntity();
    EXPECT_EQ(e.GetTransform().Position(), Vector3(3, 1, -2));
    auto* trigger = e.GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    // All four parts are checked first, because the lines below follow two of them without asking
    // again.
    ASSERT_TRUE(box.iconGun && box.spriteRenderer && box.adsPortal && box.freePortal);
    // The rotation is looked up from the picture towards its parents, so it may sit on the picture
    // or on anything above it.
    auto* turn = box.iconGun->GetEntity().GetComponentInParent<WeaponSpriteRotation>();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->player.Get(), &player.GetTransform());
    // Comparing the pointers shows that one and the same component turns both, not two that happen
    // to agree.
    EXPECT_EQ(box.spriteRenderer->GetEntity().GetComponentInParent<WeaponSpriteRotation>(), turn)
        << "the ad marker turns with the picture";
}

TEST_F(WeaponBoxTest, ThePictureIsShownAtItsWidthWhateverItsPixels) {
    Scene& s = engine().ActiveScene();
    // Built with no player, so the frames below also run the box with nobody to turn to.
    Switch_Gun_Box& box = content::templates::BuildWeaponBox(s, "Box", Vector3(0), nullptr);
    Frames(1);
    SpriteRenderer& icon = *box.iconGun;
    const float width = content::templates::kWeaponPictureWidth;
    // The two pictures are 300 / 100 = 3 and 64 / 32 = 2 units wide, so no single fixed scale
    // could fit both.
    for (const auto& [pixels, perUnit] : {std::pair{300.f, 100.f}, {64.f, 32.f}}) {
        SCOPED_TRACE(pixels);
        icon.sprite = Picture(pixels, perUnit);
        // The box fits the new picture while a frame runs; measured before that, the scale would
        // still be the last picture's.
        Frames(1);
        Vector2 min, max;
        icon.LocalRect(min, max);
        // LocalRect is taken before scaling, so the width shown is its width times the scale: the
        // 3 unit picture needs width / 3, the 2 unit one width / 2.
        EXPECT_NEAR((max.x - min.x) * icon.GetTransform().LocalScale().x, width, 1e-4f);
    }
}

}  // namespace
