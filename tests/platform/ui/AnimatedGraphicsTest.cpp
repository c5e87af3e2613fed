// Animation clips keying the colour channels of graphics and the alpha of canvas groups by
// their property names.
#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace ui_test;

// A separate fixture class gives these tests their own suite name while reusing the canvas and
// screen set up by UiFixture.
class AnimatedGraphics : public UiFixture {};

TEST_F(AnimatedGraphics, ClipsKeyEachColourChannelAndAGroupsAlphaByName) {
    Entity& panel = canvas->GetEntity().CreateChild("Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Entity& flash = panel.CreateChild("Flash");
    Image& image = flash.AddComponent<Image>();
    image.color = Color(0.1f, 0.2f, 0.3f, 0.4f);

    auto clip = std::make_shared<AnimationClip>("Flash", 1.f);
    // Paths are relative to the entity that carries the Animator: "Flash" names the child of
    // Panel, and the empty path is Panel itself, where the CanvasGroup sits. Red and blue have no
    // keys, so they must keep the values set by hand.
    clip->Property("Flash", "color.g", 0, 0.9f, KeyTangent::Constant)
        .Property("Flash", "color.a", 0, 0, KeyTangent::Linear)
        .Property("Flash", "color.a", 1, 2, KeyTangent::Linear)  // clamped to 1 when set
        .Property("", "alpha", 0, 0.5f, KeyTangent::Constant);
    panel.AddComponent<Animator>(AnimatorControllerBuilder("Panel").State("A").Clip(clip).Build());

    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(image.color.r, 0.1f);
    EXPECT_FLOAT_EQ(image.color.g, 0.9f);
    EXPECT_FLOAT_EQ(image.color.b, 0.3f);
    // A quarter of the way along the line from 0 to 2 gives 0.5. The group's alpha of 0.5 then
    // halves it to the effective 0.25, without being written into the image's own colour.
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_NEAR(image.EffectiveColor().a, 0.25f, 1e-5f);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

}  // namespace
