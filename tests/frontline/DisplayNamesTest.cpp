// The debugging labels: the clip the animator plays on its first layer, kept while none plays,
// and the renderer's shared material, written once on the first frame.
#include <gtest/gtest.h>

#include <memory>

#include "frontline/DisplayAnimationName.h"
#include "frontline/DisplayMaterialName.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

using DisplayNames = testing_support::EngineFixture;

// The label shows a clip name, not a state name: the state "Fire" must read "fire_clip". Each
// change is followed by one frame, because the animator and the label are both brought up to date
// by the frame.
TEST_F(DisplayNames, TheLabelNamesTheClipPlayingOnTheFirstLayer) {
    // "Still" has no clip: the label keeps the last name.
    auto clip = [](const char* name) { return std::make_shared<AnimationClip>(name, 0.5f); };
    // "Idle" is added first and no Play call precedes the first check, so the controller must
    // start in its first state for the label to read "idle_clip".
    auto controller = AnimatorControllerBuilder("Arms")
                          .State("Idle")
                          .Loop()
                          .Clip(clip("idle_clip"))
                          .State("Fire", 0.5f)
                          .Clip(clip("fire_clip"))
                          .State("Still")
                          .Build();
    Entity& e = engine().ActiveScene().CreateEntity("Arms");
    Animator& animator = e.AddComponent<Animator>(controller);
    Text& label = e.CreateChild("Label").AddComponent<Text>();
    // The label is assigned after the component was added, so it has to be in place before the
    // first Frames call, where the text is written.
    e.AddComponent<Solvane::Frontline::DisplayAnimationName>().currentAnimationText = label;
    Frames(1);
    EXPECT_EQ(label.GetText(), "idle_clip");
    animator.Play("Fire");
    Frames(1);
    EXPECT_EQ(label.GetText(), "fire_clip");
    animator.Play("Still");
    Frames(1);
    // The kept name is the latest one, "fire_clip", not the "idle_clip" the animator started with.
    EXPECT_EQ(label.GetText(), "fire_clip");
}

TEST_F(DisplayNames, TheLabelNamesTheSharedMaterialOnTheFirstFrameOnly) {
    Entity& e = engine().ActiveScene().CreateEntity("Crate");
    // The mesh can be null because the test reads nothing but the material.
    auto& renderer = e.AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>("Wood"));
    Text& label = e.CreateChild("Label").AddComponent<Text>();
    auto& display = e.AddComponent<Solvane::Frontline::DisplayMaterialName>();
    display.mesh = renderer;
    display.materialText = label;
    Frames(1);
    EXPECT_EQ(label.GetText(), "Wood");
    // Compared before the swap below, while the renderer still holds "Wood".
    EXPECT_EQ(display.meshMaterial, renderer.SharedMaterial());
    // A new material object takes the place of the old one, so a label that read the renderer
    // again on the next frame would turn to "Steel".
    renderer.SetSharedMaterial(std::make_shared<Material>("Steel"));
    Frames(1);
    EXPECT_EQ(label.GetText(), "Wood");
}

}  // namespace
